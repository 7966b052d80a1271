#pragma once

#include "data/feedback/Feedback.h"
#include "engine/assets/Assets.h"

namespace Ruridid {

struct InformationCenterFileInfo {
    /// Without the extension, which keeps its dot.
    std::string name, ext;
    std::string bytes;
};

/// One `addComments` call of the support service, which opens an incident. The service's endpoint and the host of its
/// namespace are settings.
struct AddCommentsRequestRunner {
    /// Seconds for the whole exchange.
    int timeout = 30;

    /// True when the service has accepted the comment.
    Promise<bool> Run(std::string mail, std::string subject, std::string htmlBody,
                      InformationCenterFileInfo info) const;
    /// The SOAP 1.1 envelope, in which the file gets a new id.
    static std::string BuildBody(const std::string& mail, const std::string& subject, const std::string& htmlBody,
                                 const InformationCenterFileInfo& info);
};

namespace InformationCenterService {
Promise<bool> AddCommentsAsync(std::string mail, std::string subject, std::string htmlBody,
                               InformationCenterFileInfo info);
} // namespace InformationCenterService

/// Sends feedback to the support service, as a page with a technical footer and the dump attached.
class FeedbackInformationCenterConfig : public FeedbackConfigBase {
public:
    Promise<bool> Send(FeedbackArgs args) override;
    /// The footer as plain text on one line.
    std::string GetComment(const std::string& fullVersionName, const std::string& userId) const;

private:
    std::string BuildPage(const FeedbackArgs& args) const;

    std::string _appName;
    std::string _subjectFormat = "[{0}] {1}";
    std::string _htmlTitleVar = "$title";
    std::string _contentVar = "$container";
    std::string _commentVar = "$comment";
    std::shared_ptr<BytesAsset> _htmlFormat;
    /// The service routes incidents by this tag.
    std::string _info = "AexlXqwg_EL097_PS4680143_";
    std::string _commentFormat = "info: {0}\n\ros: {1}\n\rdevice: {2}, {3}\n\rv: {4}\n\rid: {5}\n\r";

    BOOST_DESCRIBE_CLASS(FeedbackInformationCenterConfig, (Config), (), (),
                         (_appName, _subjectFormat, _htmlTitleVar, _contentVar, _commentVar, _htmlFormat, _info,
                          _commentFormat))
};

/// Sends through whichever of the two senders the settings have an address for, the support service first.
class FeedbackBySettingsConfig : public FeedbackConfigBase {
public:
    Promise<bool> Send(FeedbackArgs args) override;

private:
    Ref<FeedbackConfigBase> _support, _mail;

    BOOST_DESCRIBE_CLASS(FeedbackBySettingsConfig, (Config), (), (), (_support, _mail))
};

} // namespace Ruridid
