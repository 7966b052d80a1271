#pragma once

#include "support/TemporaryFolder.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Ruridid {

/// A self-signed certificate for 127.0.0.1. A client trusts it once the setting "network.certificates" names `file`.
struct TestCertificate {
    TestCertificate();

    TemporaryFolder folder;
    const std::string file = folder.path / "certificate.pem";
    const std::string keyFile = folder.path / "key.pem";
};

/// A real HTTP server on a free loopback port, for as long as it lives. Its handler runs on other threads.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// The path and the query as they were sent.
        std::string target;
        std::string path;
        /// Decoded.
        std::map<std::string, std::string> query;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    struct Reply {
        std::string body;
        int status = 200;
        std::map<std::string, std::string> headers;
        /// Hangs up halfway through the body.
        bool cutOff = false;
        /// Holds the answer back until the server ends.
        bool stall = false;
    };

    /// With a certificate it speaks https.
    explicit LoopbackServer(std::function<Reply(const Request&)> handler, const TestCertificate* certificate = nullptr);
    /// Gives every request the same answer.
    explicit LoopbackServer(Reply reply, const TestCertificate* certificate = nullptr);
    ~LoopbackServer();

    std::string Url(const std::string& path = "") const;
    /// Everything received so far.
    std::vector<Request> Requests() const;

    /// An address at which connections are refused.
    static std::string ClosedUrl() { return "http://127.0.0.1:1"; }

private:
    struct State;

    std::unique_ptr<State> _state;
};

/// The key-value store of cloud saves, on loopback. It keeps what is written and checks the credentials.
class LoopbackCloudStore {
public:
    static constexpr const char* kAppId = "reading app";
    static constexpr const char* kAppSecret = "open-sesame";

    /// Points the running app's settings at this store. Call it before the provider is made.
    void Configure() const;
    std::string Value(const std::string& userId);
    void SetValue(const std::string& userId, std::string value);
    /// While set, every request gets this answer and nothing is stored.
    void SetFailure(std::optional<LoopbackServer::Reply> reply);
    const LoopbackServer& Server() const { return _server; }

private:
    LoopbackServer::Reply Answer(const LoopbackServer::Request& request);

    std::mutex _mutex;
    std::map<std::string, std::string> _values;
    std::optional<LoopbackServer::Reply> _failure;
    LoopbackServer _server{[this](const LoopbackServer::Request& request) { return Answer(request); }};
};

} // namespace Ruridid
