#pragma once

#include "support/TemporaryFolder.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ruridid {

/// A self-signed certificate for 127.0.0.1. A client trusts it once the setting "network.certificates" names `file`.
struct TestCertificate {
    TestCertificate();

    TemporaryFolder folder;
    const std::string file = folder.path / "certificate.pem";
    const std::string keyFile = folder.path / "key.pem";
};

/// A real HTTP server on a free loopback port, for as long as it lives. Each connection carries one request, and
/// its handler runs on a thread of its own.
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

    /// One accepted connection as the server reads and writes it, in the clear or through TLS.
    class Connection {
    public:
        virtual ~Connection() = default;
        /// Up to `size` bytes as they come; 0 once the peer has finished or the connection has failed.
        virtual size_t Read(char* bytes, size_t size) = 0;
        virtual bool Write(std::string_view bytes) = 0;
    };

    explicit LoopbackServer(std::function<Reply(const Request&)> handler);
    /// Gives every request the same answer.
    explicit LoopbackServer(Reply reply);
    /// These speak https. Only the unit tests have them, since only they link the TLS library: the playtest links
    /// nothing that the app does not.
    LoopbackServer(std::function<Reply(const Request&)> handler, const TestCertificate& certificate);
    LoopbackServer(Reply reply, const TestCertificate& certificate);
    LoopbackServer(const LoopbackServer&) = delete;
    ~LoopbackServer();

    std::string Url(const std::string& path = "") const;
    /// Everything received so far.
    std::vector<Request> Requests() const;

    /// An address at which connections are refused.
    static std::string ClosedUrl() { return "http://127.0.0.1:1"; }

private:
    struct State;
    /// Makes the connection of an accepted socket, or nothing when it cannot be had.
    using Opener = std::function<std::unique_ptr<Connection>(int socket)>;

    LoopbackServer(std::function<Reply(const Request&)> handler, std::string_view scheme, Opener open);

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
