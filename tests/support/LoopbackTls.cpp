// The https half of the loopback server, kept apart so that only the unit tests link the TLS library.

#include "support/LoopbackServer.h"

#include "engine/base/Format.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <climits>

namespace Ruridid {
namespace {

// Owns the SSL object from construction on, so dropping the connection at any point, even after a
// failed handshake, frees it.
class TlsConnection final : public LoopbackServer::Connection {
public:
    explicit TlsConnection(SSL* tls) : _tls(tls) {}
    TlsConnection(const TlsConnection&) = delete;

    ~TlsConnection() override {
        // The closing notice may only be sent after a completed handshake; before that
        // SSL_shutdown is itself an error.
        if (SSL_is_init_finished(_tls))
            SSL_shutdown(_tls);
        // SSL_set_fd attaches the socket without handing it over, so this leaves the socket open
        // for its owner to close.
        SSL_free(_tls);
        // OpenSSL keeps its error queue per thread. Clearing it stops this connection's failures
        // from showing up in later TLS calls on the same thread.
        ERR_clear_error();
    }

    size_t Read(char* bytes, size_t size) override {
        // SSL_read counts in int, so a larger buffer is filled only in part, which the interface
        // allows.
        const int count = SSL_read(_tls, bytes, int(std::min<size_t>(size, INT_MAX)));
        // Zero and negative results, for a closed or a failed connection, both become 0.
        return size_t(std::max(count, 0));
    }

    bool Write(std::string_view bytes) override {
        size_t written = 0;
        // Empty input succeeds without a call. Partial writes are not enabled, so a result of 1
        // means that all the bytes were taken and `written` needs no check.
        return bytes.empty() || SSL_write_ex(_tls, bytes.data(), bytes.size(), &written) == 1;
    }

private:
    SSL* _tls;
};

std::shared_ptr<SSL_CTX> ContextFor(const TestCertificate& certificate) {
    const std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    if (!context || SSL_CTX_use_certificate_chain_file(context.get(), certificate.file.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context.get(), certificate.keyFile.c_str(), SSL_FILETYPE_PEM) != 1)
        throw std::runtime_error("The TLS library does not take the test certificate");
    return context;
}

} // namespace

TestCertificate::TestCertificate() {
    // The paths are ready here because default member initialisers run before the constructor's
    // body. With -nodes the key has no passphrase to ask for, and the address is in subjectAltName
    // because clients match an IP address there.
    const std::string command =
        Format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
               "-subj /CN=test -addext subjectAltName=IP:127.0.0.1 -out '{0}' -keyout '{1}' "
               "2>/dev/null",
               file, keyFile);
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("The openssl command could not make a certificate");
}

// The context is built once, as the lambda is created, so a bad certificate throws from the
// constructor and not on the first request. It is held by shared_ptr because std::function needs a
// copyable lambda. Each socket then gets an SSL object of its own.
LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> handler, const TestCertificate& certificate)
    : LoopbackServer(std::move(handler), "https",
                     [context = ContextFor(certificate)](int socket) -> std::unique_ptr<Connection> {
                         SSL* tls = SSL_new(context.get());
                         if (!tls)
                             return nullptr;
                         // Wrapped before the handshake, so that the early return below frees
                         // `tls`.
                         auto connection = std::make_unique<TlsConnection>(tls);
                         // A client that does not trust the certificate gives up here.
                         if (SSL_set_fd(tls, socket) != 1 || SSL_accept(tls) != 1)
                             return nullptr;
                         return connection;
                     }) {}

LoopbackServer::LoopbackServer(Reply reply, const TestCertificate& certificate)
    : LoopbackServer([reply](const Request&) { return reply; }, certificate) {}

} // namespace Ruridid
