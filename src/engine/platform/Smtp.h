#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Ruridid {

struct SmtpAccount {
    std::string server;
    int port = 587;
    std::string user;
    std::string password;
};

struct MailAttachment {
    std::string name;
    std::string bytes;
};

struct MailMessage {
    std::string from;
    std::string to;
    /// May be empty.
    std::string replyTo;
    std::string subject;
    /// Plain text.
    std::string body;
    std::vector<MailAttachment> attachments;
};

/// The mail client. It sends nothing, not even the user name, until STARTTLS has given it a verified connection.
namespace Smtp {

/// Starts sending and returns at once; `done` is called in a later frame with the error, which is empty on success.
/// Throws ArgumentError when the server's name or a mail address cannot be used.
void Send(const SmtpAccount& account, const MailMessage& message, std::function<void(std::string)> done);

} // namespace Smtp

} // namespace Ruridid
