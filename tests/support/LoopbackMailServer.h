#pragma once

#include "support/LoopbackServer.h"

#include <cstdio>

namespace Ruridid {

/// A real SMTP server on a free loopback port, for as long as it lives. It wants STARTTLS and a login.
class LoopbackMailServer {
public:
    static constexpr const char* kUser = "app@example.org";
    static constexpr const char* kPassword = "letter-box-7";

    /// A message as a mail program would show it.
    struct Message {
        std::vector<std::string> recipients;
        std::vector<std::string> headerNames;
        std::string replyTo;
        std::string subject;
        std::string body;
        std::string attachmentName;
        std::string attachment;

        BOOST_DESCRIBE_CLASS(Message, (), (recipients, headerNames, replyTo, subject, body, attachmentName, attachment),
                             (), ())
    };

    /// Without TLS it would take a password in the clear.
    explicit LoopbackMailServer(bool offersTls = true);
    LoopbackMailServer(const LoopbackMailServer&) = delete;
    ~LoopbackMailServer();

    /// Points the running app's settings at this server and makes it trust the server's certificate.
    void Configure() const;
    std::vector<Message> Messages() const;
    bool HasSeenLogin() const;

private:
    TestCertificate _certificate;
    std::FILE* _process;
    std::string _port;
};

} // namespace Ruridid
