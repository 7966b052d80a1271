#pragma once

#include <boost/describe.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ruridid {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    HttpHeaders headers;
    std::string body;
    /// Seconds of real time for the whole exchange; 0 waits for ever.
    int timeout = 0;
    /// The most bytes of answer, unpacked, that the caller can need. Past it the connection is dropped and the
    /// request fails with DataProcessingError.
    size_t largestAnswer = kLargestAnswer;
    /// When set, a redirect is followed only to the address's own host or one of these, and only over https (or
    /// within this machine); any other ends the request as a ProtocolError before anything is sent there. When not
    /// set, a redirect may lead anywhere over http or https, but never from https to http.
    std::optional<std::vector<std::string>> redirectHosts;

    static constexpr size_t kLargestAnswer = 32 << 20;

    /// Replaces the header of that name, or adds it. One with an empty value is not sent.
    void SetHeader(std::string_view name, std::string_view value);
};

enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };
BOOST_DESCRIBE_ENUM(HttpResult, InProgress, Success, ConnectionError, ProtocolError, DataProcessingError)

struct HttpResponse {
    HttpResult result = HttpResult::InProgress;
    int status = 0;
    HttpHeaders headers;
    std::string body;
    /// Empty on success. It never repeats the address, which can hold a token.
    std::string error;
};

/// The HTTP client. It speaks http and https only, verifies certificates, and follows redirects without taking
/// credentials to another host or leaving https, and only to the hosts that a request allows.
namespace Http {

/// Starts the request and returns at once; `done` is called in a later frame, unless the App ends first.
/// Throws ArgumentError when the address, the method or a header cannot be sent.
void Send(HttpRequest request, std::function<void(HttpResponse)> done);

/// Percent-encodes a text for use as one value in a query.
std::string Escape(std::string_view text);

/// The scheme and the host of an address, in small letters; empty when it is no address.
std::string SchemeOf(std::string_view url);
std::string HostOf(std::string_view url);
/// Whether the host is this machine, where a plain connection stays inside it.
bool IsLoopback(std::string_view host);

/// Loading the network library, which the first call of any of the above does, takes a frame's time or more. Load
/// does only that, on any thread, and throws as Send would when the library is missing.
bool IsLoaded();
void Load();

} // namespace Http

} // namespace Ruridid
