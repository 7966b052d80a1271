/*
 * Sends feedback to a support service as a SOAP request with an HTML page and one attached file. A
 * config fills the page template from the message and the device's details, the runner wraps the
 * page and the file in nested structs that each write their own XML, and Post reduces the exchange
 * to accepted or not. Another config picks between this kind of service and mail by the settings.
 * Texts change form several times on the way, so the order of escaping and replacing matters.
 */
#include "services/feedback/InformationCenter.h"

#include "core/web/TovuWebClient.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/platform/Cipher.h"
#include "engine/platform/Device.h"
#include "engine/platform/SettingsFile.h"
#include "engine/platform/Xml.h"

namespace Ruridid {
namespace {

constexpr const char* kSoapNamespace = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* kXsiNamespace = "http://www.w3.org/2001/XMLSchema-instance";
constexpr const char* kXsdNamespace = "http://www.w3.org/2001/XMLSchema";

// Used for both the request's xmlns and the SOAPAction header, so the two agree whatever host the
// settings give.
std::string ServiceNamespace() {
    return Format("http://{0}/Quorimo/InformationCenter/SupportServiceData/1.0.0.1",
                  SettingsFile::Current().Get("support.host"));
}

std::string NewGuid() {
    // A random GUID of version 4 begins its third group with 4 and its fourth with 8, 9, a or b.
    // One hex digit picks among those: d is 13, and 13 % 4 = 1 gives 9. As 16 divides by 4, the
    // four are equally likely.
    const char variant = "89ab"[std::stoi(RandomHex(1), nullptr, 16) % 4];
    return Format("{0}-{1}-4{2}-{3}{4}-{5}", RandomHex(8), RandomHex(4), RandomHex(3), variant, RandomHex(3),
                  RandomHex(12));
}

std::string EscapeHtml(std::string text) {
    constexpr std::pair<const char*, const char*> kEntities[] = {
        {"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}, {"'", "&#39;"}};
    // The ampersand must stay first. Replaced later, it would also change the ampersands of
    // entities already written, and a less-than sign would reach the page as the letters of its
    // entity.
    for (const auto& [character, entity] : kEntities)
        text = ReplaceAll(text, character, entity);
    return text;
}

// The envelope, from the inside out.

struct File {
    std::string name, id, data, extension;

    // XML text cannot carry arbitrary bytes, hence Base64. The size counts the bytes before
    // encoding: 3 bytes become 4 characters but are sent with a size of 3.
    XmlElement ToXml() const {
        return {.name = "Files",
                .children = {{"Name", name},
                             {"Id", id},
                             {"Data", Base64::Encode(data)},
                             {"Extension", extension},
                             {"Size", std::to_string(data.size()), {{"xsi:type", "xsd:int"}}}}};
    }
};

struct AddCommentsRequest {
    // BuildBody sets only the name, the text, the files and the address. The rest go out with
    // their defaults: both IDs empty, a new incident asked for, and the code 0.
    std::string userId, incidentId, name, htmlText;
    bool createIncident = true;
    std::vector<File> files;
    int applicationCode = 0;
    std::string userEmail;

    XmlElement ToXml() const {
        XmlElement wrapper{"Files"};
        for (const File& file : files)
            wrapper.children.push_back(file.ToXml());
        return {.name = "addComments",
                .attributes = {{"xmlns", ServiceNamespace()}},
                .children = {{"UserID", userId},
                             {"IncidentID", incidentId},
                             {"Name", name},
                             {"HTMLText", htmlText},
                             {"CreateIncident", createIncident ? "true" : "false"},
                             wrapper,
                             {"ApplicationCode", std::to_string(applicationCode)},
                             {"UserEmail", userEmail}}};
    }
};

struct Body {
    AddCommentsRequest addComments;

    XmlElement ToXml() const { return {.name = "soap:Body", .children = {addComments.ToXml()}}; }
};

struct Envelope {
    Body body;

    // Declares the prefixes for everything inside: Body's tag needs soap, and the size in File
    // needs xsi and xsd. Those parts cannot stand as documents of their own.
    XmlElement ToXml() const {
        return {
            .name = "soap:Envelope",
            .attributes = {{"xmlns:soap", kSoapNamespace}, {"xmlns:xsi", kXsiNamespace}, {"xmlns:xsd", kXsdNamespace}},
            .children = {body.ToXml()}};
    }
};

template <class T>
std::string SerializeToXml(const T& model) {
    return Xml::Write(model.ToXml());
}

Promise<bool> Post(HttpRequest request) {
    HttpResponse reply;
    // An ArgumentError ends as a refusal with its text in the log: the reply's body is still
    // empty, so the test below fails. Other exceptions go on to the caller.
    try {
        reply = co_await SendHttpRequest(std::move(request));
    } catch (const ArgumentError& error) {
        reply.error = error.what();
    }
    // A successful transfer is not enough, as the service tells its verdict in the body. The word
    // is looked for as plain text, in lower case, without parsing the envelope.
    const bool accepted = reply.result == HttpResult::Success && reply.body.find("true") != std::string::npos;
    if (!accepted)
        Log::Warning("The support service did not accept the feedback. {0}", reply.error);
    co_return accepted;
}

} // namespace

std::string AddCommentsRequestRunner::BuildBody(const std::string& mail, const std::string& subject,
                                                const std::string& htmlBody, const InformationCenterFileInfo& info) {
    // The file's values are matched to the fields of File by position. All four are strings, so
    // reordering those fields would mix them up and still compile.
    const AddCommentsRequest request{.name = subject,
                                     .htmlText = htmlBody,
                                     .files = {{info.name, NewGuid(), info.bytes, info.ext}},
                                     .userEmail = mail};
    return SerializeToXml(Envelope{{request}});
}

Promise<bool> AddCommentsRequestRunner::Run(std::string mail, std::string subject, std::string htmlBody,
                                            InformationCenterFileInfo info) const {
    // The quotation marks belong to the header's value, as SOAP 1.1 sends the action as a quoted
    // URI.
    const std::string action = Format("\"{0}#InformationCenterIntegration_1_0_0_1:addComments\"", ServiceNamespace());
    return Post({.url = SettingsFile::Current().Get("support.url"),
                 .method = "POST",
                 .headers = {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", action}},
                 .body = BuildBody(mail, subject, htmlBody, info),
                 .timeout = timeout,
                 // Its answer is a short envelope that says true or false.
                 .largestAnswer = 64 << 10,
                 // The body holds the parent's address and the user's data.
                 .redirectHosts = std::vector<std::string>()});
}

Promise<bool> InformationCenterService::AddCommentsAsync(std::string mail, std::string subject, std::string htmlBody,
                                                         InformationCenterFileInfo info) {
    // The runner is a temporary. That works because Run is not a coroutine: it builds the whole
    // request and hands it to Post by value before it returns. As a coroutine it could go on
    // reading a runner that is gone.
    return AddCommentsRequestRunner().Run(std::move(mail), std::move(subject), std::move(htmlBody), std::move(info));
}

std::string FeedbackInformationCenterConfig::GetComment(const std::string& fullVersionName,
                                                        const std::string& userId) const {
    // The order of the arguments is what the format's numbers refer to: {0} is _info, {3} the
    // device's model and {5} the user's ID.
    const std::string comment = Format(_commentFormat, _info, Device::OperatingSystem(), Device::Name(),
                                       Device::Model(), fullVersionName, userId);
    // Line breaks become a visible backslash and letter, which keeps the comment on one line.
    return ReplaceAll(ReplaceAll(comment, "\n", "\\n"), "\r", "\\r");
}

std::string FeedbackInformationCenterConfig::BuildPage(const FeedbackArgs& args) const {
    if (!_htmlFormat)
        throw InvalidOperationError("The feedback has no page template");
    // The message goes in last, so it is not searched for the title's and the comment's markers.
    // If a parent's text happens to contain one, it stays as typed.
    std::string page = ReplaceAll(_htmlFormat->bytes, _htmlTitleVar, _appName);
    page = ReplaceAll(page, _commentVar, EscapeHtml(GetComment(args.fullVersionName, args.userId)));
    // Escaping comes before the breaks become paragraph tags. The other way round, the tags would
    // be escaped as well and shown as text.
    return ReplaceAll(page, _contentVar, ReplaceAll(ReplaceAll(EscapeHtml(args.body), "\n\r", "<p/>"), "\n", "<p/>"));
}

Promise<bool> FeedbackInformationCenterConfig::Send(FeedbackArgs args) {
    // Checked before the page is built, since the dump's name and bytes are read below.
    if (!args.attachment)
        throw ArgumentError("The message has no attachment");
    // Taken as a path only to split the name: "dump.zip" gives the name "dump" and the extension
    // ".zip", dot included.
    const std::filesystem::path file = args.attachment->dumpName;
    co_return co_await InformationCenterService::AddCommentsAsync(
        args.mail, Format(_subjectFormat, _appName, args.subject), BuildPage(args),
        {file.stem(), file.extension(), args.attachment->dumpFile});
}

Promise<bool> FeedbackBySettingsConfig::Send(FeedbackArgs args) {
    const SettingsFile& settings = SettingsFile::Current();
    // The support service comes first when both settings are filled. If it refuses the message,
    // its answer is final and mail is not tried.
    if (!settings.Get("support.url").empty())
        co_return co_await _support->Send(args);
    if (!settings.Get("mail.server").empty())
        co_return co_await _mail->Send(args);
    // With no channel set the caller gets an ordinary failed send, and only the log tells the
    // reason.
    Log::Warning("Cannot send feedback: the settings support.url and mail.server are both empty");
    co_return false;
}

} // namespace Ruridid
