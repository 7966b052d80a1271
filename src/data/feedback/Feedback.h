#pragma once

#include "core/async/Promise.h"
#include "data/storage/DumpModel.h"
#include "engine/scene/Config.h"

namespace Ruridid {

/// A parent's message to support.
struct FeedbackArgs {
    /// The parent's address; may be empty.
    std::string mail;
    std::string subject;
    std::string body;
    std::string fullVersionName;
    std::string userId;
    std::string replyId;
    std::optional<DumpFileAttachment> attachment;
};

/// One way of getting feedback to support.
class FeedbackConfigBase : public Config {
public:
    /// True when the message has been sent. A failure of the network or the server gives false.
    virtual Promise<bool> Send(FeedbackArgs args) = 0;
};

/// Mails feedback, with the dump attached. The settings "mail.*" override its fields.
class FeedbackSmtpConfig : public FeedbackConfigBase {
public:
    Promise<bool> Send(FeedbackArgs args) override;
    Promise<bool> Send(std::string subject, std::string body, DumpFileAttachment attachment);

private:
    std::string _fromAddress;
    std::string _toAddress;
    std::string _smtpServer;
    std::string _password;
    int _port = 587;

    BOOST_DESCRIBE_CLASS(FeedbackSmtpConfig, (Config), (), (),
                         (_fromAddress, _toAddress, _smtpServer, _password, _port))
};

} // namespace Ruridid
