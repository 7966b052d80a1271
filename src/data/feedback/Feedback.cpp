/*
 * Turns feedback into a mail, sends it and answers whether that worked. The shorter Send only
 * fills in the arguments for the full one, whose try block spans the checks, the settings and the
 * sending, so a failure in any of them is logged and becomes false.
 */
#include "data/feedback/Feedback.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/platform/SettingsFile.h"
#include "engine/platform/Smtp.h"

namespace Ruridid {

Promise<bool> FeedbackSmtpConfig::Send(FeedbackArgs args) {
    try {
        // Optional in FeedbackArgs but required here. The throw ends in the catch below, so the
        // caller sees false and no exception.
        if (!args.attachment)
            throw ArgumentError("The message has no attachment");
        const SettingsFile& settings = SettingsFile::Current();
        const SmtpAccount account{.server = settings.GetOr("mail.server", _smtpServer),
                                  .port = settings.GetOr("mail.port", _port),
                                  .user = settings.GetOr("mail.from", _fromAddress),
                                  .password = settings.GetOr("mail.password", _password)};
        // The mail goes out under the account's own address; the parent's goes into replyTo, so
        // that an answer reaches the parent.
        const MailMessage message{.from = account.user,
                                  .to = settings.GetOr("mail.to", _toAddress),
                                  .replyTo = args.mail,
                                  .subject = args.subject,
                                  .body = args.body,
                                  .attachments = {{args.attachment->dumpName, args.attachment->dumpFile}}};

        const PromiseCompletionSource<std::string> outcome;
        // The callback carries its own copy of the source and resumes the wait below. An empty
        // string means success.
        Smtp::Send(account, message, [outcome](std::string error) { outcome.SetResult(std::move(error)); });
        if (const std::string error = co_await outcome.promise; !error.empty())
            throw InvalidOperationError(error);
        co_return true;
    } catch (...) {
        Log::Exception("Mailing feedback");
        co_return false;
    }
}

Promise<bool> FeedbackSmtpConfig::Send(std::string subject, std::string body, DumpFileAttachment attachment) {
    return Send({.subject = std::move(subject), .body = std::move(body), .attachment = std::move(attachment)});
}

} // namespace Ruridid
