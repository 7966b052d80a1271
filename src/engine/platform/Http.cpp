#include "engine/platform/Http.h"

#include <curl/curl.h>
#include <zlib.h>

#include "engine/assets/Workers.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/platform/NetworkLibrary.h"
#include "engine/platform/Transfers.h"

namespace Ruridid {
namespace {

using namespace std::string_view_literals;

constexpr long kMostRedirects = 8;
/// A packed answer of fewer bytes than this is unpacked at once, a longer one on a worker: unpacking some megabytes
/// would hold up several frames.
constexpr size_t kUnpackedAtOnce = 64 << 10;
/// What the library says of an answer that it cannot unpack.
constexpr std::string_view kBadPacking = "Unrecognized or bad HTTP Content or Transfer-Encoding";

/// How an answer's body is packed: null when it is not, an empty text for a packing that it cannot unpack.
std::optional<std::string> PackingOf(const HttpHeaders& headers) {
    for (const auto& [name, value] : headers)
        if (Utf8::ToLower(name) == "content-encoding") {
            const std::string packing = Utf8::ToLower(value);
            if (packing == "identity")
                return std::nullopt;
            return packing == "gzip" || packing == "x-gzip" || packing == "deflate" ? packing : "";
        }
    return std::nullopt;
}

/// Unpacks a body packed as gzip or deflate (with or without zlib's header), of at most `largest` bytes unpacked.
/// On a failure the response fails as the library would have failed it.
void Unpack(HttpResponse& response, size_t largest) {
    const auto fail = [&](std::string error) {
        response.result = HttpResult::DataProcessingError;
        response.error = std::move(error);
        response.body.clear();
    };
    std::string unpacked;
    // 15 bits of window, and 32 more to read either header; a negative window reads a bare stream.
    for (const int window : {15 + 32, -15}) {
        z_stream stream{};
        if (inflateInit2(&stream, window) != Z_OK)
            return fail(std::string(kBadPacking));
        stream.next_in = reinterpret_cast<Bytef*>(response.body.data());
        stream.avail_in = uInt(response.body.size());
        unpacked.clear();
        int code = Z_OK;
        while (code == Z_OK) {
            if (unpacked.size() == largest) {
                inflateEnd(&stream);
                return fail("The answer is too large");
            }
            const size_t had = unpacked.size();
            unpacked.resize(std::min(largest, std::max<size_t>(had * 2, 64 << 10)));
            stream.next_out = reinterpret_cast<Bytef*>(unpacked.data() + had);
            stream.avail_out = uInt(unpacked.size() - had);
            code = inflate(&stream, Z_NO_FLUSH);
            unpacked.resize(unpacked.size() - stream.avail_out);
            if (code == Z_BUF_ERROR && stream.avail_in > 0)
                code = Z_OK;
        }
        inflateEnd(&stream);
        if (code == Z_STREAM_END) {
            response.body = std::move(unpacked);
            return;
        }
        if (code != Z_DATA_ERROR || window < 0)
            break;
    }
    fail(std::string(kBadPacking));
}

bool IsToken(std::string_view text) {
    return !text.empty() &&
           std::ranges::all_of(text, [](uint8_t c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

std::vector<std::string> HeaderLines(const HttpHeaders& headers) {
    // "Name:" without a value also suppresses a header that the library would add by itself.
    std::vector<std::string> lines = {"Expect:"};
    for (const auto& [name, value] : headers) {
        if (!IsToken(name) || value.find_first_of("\r\n\0"sv) != value.npos)
            throw ArgumentError("A request header holds a character that cannot be sent");
        lines.push_back(name + ": " + value);
    }
    return lines;
}

class HttpTransfer : public Transfer {
public:
    HttpTransfer(HttpRequest request, std::function<void(HttpResponse)> done, long redirects = 0)
        : Transfer(request.url, "http,https"),
          _request(std::move(request)),
          _done(std::move(done)),
          _redirects(redirects) {
        const bool isSecure = Utf8::ToLower(_request.url).starts_with("https:");
        // A request that keeps to some hosts looks at each redirect itself before anything is sent there.
        Network().easySetopt(Handle(), CURLOPT_FOLLOWLOCATION, _request.redirectHosts ? 0L : 1L);
        Network().easySetopt(Handle(), CURLOPT_MAXREDIRS, kMostRedirects);
        Network().easySetopt(Handle(), CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? "https" : "http,https");
        Network().easySetopt(Handle(), CURLOPT_TIMEOUT, long(std::max(_request.timeout, 0)));
        // Packed answers are unpacked here, off the main thread when they are long, rather than by the library as
        // they arrive.
        Network().easySetopt(Handle(), CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
        Network().easySetopt(Handle(), CURLOPT_HTTP_CONTENT_DECODING, 0L);
        Network().easySetopt(Handle(), CURLOPT_USERAGENT, "Ruridid");
        Network().easySetopt(Handle(), CURLOPT_HTTPHEADER, Keep(HeaderLines(_request.headers)));
        Network().easySetopt(Handle(), CURLOPT_MAXFILESIZE_LARGE, curl_off_t(_request.largestAnswer));
        Network().easySetopt(Handle(), CURLOPT_WRITEFUNCTION, &Receive);
        Network().easySetopt(Handle(), CURLOPT_WRITEDATA, this);
        SetMethodAndBody();
    }

    void Finish(int code) override {
        long status = 0;
        Network().easyGetinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        _response.status = int(status);
        for (curl_header* header = nullptr; (header = Network().easyNextheader(Handle(), CURLH_HEADER, -1, header));)
            _response.headers.emplace_back(header->name, header->value);

        if (code == CURLE_OK && _request.redirectHosts && IsRedirect(status)) {
            FollowRedirect(status);
        } else if (code != CURLE_OK) {
            const bool isTooLarge = code == CURLE_WRITE_ERROR || code == CURLE_FILESIZE_EXCEEDED;
            const bool hasArrived = isTooLarge || code == CURLE_BAD_CONTENT_ENCODING;
            _response.result = hasArrived ? HttpResult::DataProcessingError : HttpResult::ConnectionError;
            _response.error = isTooLarge ? "The answer is too large" : Network().easyStrerror(CURLcode(code));
            _response.body.clear();
        } else if (status / 100 != 2) {
            _response.result = HttpResult::ProtocolError;
            _response.error = Format("HTTP status {0}", status);
        } else {
            _response.result = HttpResult::Success;
        }
        // An answer to HEAD, or one without a body, says how a body would be packed.
        if (const std::optional<std::string> packing = PackingOf(_response.headers);
            packing && _response.result == HttpResult::Success && !_response.body.empty()) {
            if (packing->empty()) {
                _response.result = HttpResult::DataProcessingError;
                _response.error = kBadPacking;
                _response.body.clear();
            } else {
                UnpackAndHandOn();
                return;
            }
        }
        if (_done)
            _done(std::move(_response));
    }

private:
    static bool IsRedirect(long status) {
        return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
    }

    /// Whether a redirect may go to `url`: over https or within this machine, to the first address's host or one
    /// that the request names.
    bool MayLeadTo(const std::string& url) const {
        const std::string scheme = Http::SchemeOf(url);
        const std::string host = Http::HostOf(url);
        if (host.empty() || !(scheme == "https" || (scheme == "http" && Http::IsLoopback(host))))
            return false;
        return std::ranges::any_of(*_request.redirectHosts,
                                   [&](const std::string& allowed) { return Utf8::ToLower(allowed) == host; });
    }

    /// Starts the same request at the redirect's address, which hands this transfer's answer on to the next one,
    /// or ends with a ProtocolError when the address is not allowed.
    void FollowRedirect(long status) {
        char* location = nullptr;
        Network().easyGetinfo(Handle(), CURLINFO_REDIRECT_URL, &location);
        const std::string target = location ? location : "";
        _response.body.clear();
        if (!MayLeadTo(target)) {
            _response.result = HttpResult::ProtocolError;
            _response.error = Format("HTTP status {0}: a redirect to a host that this request may not go to", status);
            return;
        }
        if (_redirects >= kMostRedirects) {
            _response.result = HttpResult::ConnectionError;
            _response.error = "Too many redirects";
            return;
        }
        HttpRequest next = _request;
        next.url = target;
        if (Http::HostOf(target) != Http::HostOf(_request.url))
            std::erase_if(next.headers, [](const auto& header) {
                const std::string name = Utf8::ToLower(header.first);
                return name == "authorization" || name == "cookie";
            });
        if (status == 303 && next.method != "HEAD") {
            next.method = "GET";
            next.body.clear();
        }
        try {
            Transfers::Current().Start(std::make_unique<HttpTransfer>(std::move(next), _done, _redirects + 1));
            _done = nullptr;
        } catch (const std::exception& error) {
            _response.result = HttpResult::ConnectionError;
            _response.error = error.what();
        }
    }

    void UnpackAndHandOn() {
        if (_response.body.size() < kUnpackedAtOnce) {
            Unpack(_response, _request.largestAnswer);
            if (_done)
                _done(std::move(_response));
            return;
        }
        const auto response = std::make_shared<HttpResponse>(std::move(_response));
        Workers::Current().Run([response, largest = _request.largestAnswer] { Unpack(*response, largest); },
                               [response, done = std::move(_done)] {
                                   if (done)
                                       done(std::move(*response));
                               });
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* target) {
        auto& self = *static_cast<HttpTransfer*>(target);
        std::string& body = self._response.body;
        if (body.size() + count > self._request.largestAnswer)
            return 0;
        body.append(bytes, count);
        return count;
    }

    void SetMethodAndBody() {
        if (!IsToken(_request.method))
            throw ArgumentError("The request's method cannot be sent");
        const bool posts = _request.method == "POST" || !_request.body.empty();
        if (posts) {
            Network().easySetopt(Handle(), CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(_request.body.size()));
            Network().easySetopt(Handle(), CURLOPT_POSTFIELDS, _request.body.c_str());
            // Otherwise a redirected write would become a GET without its body, and could seem to succeed.
            Network().easySetopt(Handle(), CURLOPT_POSTREDIR, long(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
        }
        if (_request.method == "HEAD")
            Network().easySetopt(Handle(), CURLOPT_NOBODY, 1L);
        else if (_request.method != (posts ? "POST" : "GET"))
            Network().easySetopt(Handle(), CURLOPT_CUSTOMREQUEST, _request.method.c_str());
    }

    HttpRequest _request;
    HttpResponse _response;
    std::function<void(HttpResponse)> _done;
    long _redirects;
};

std::string PartOf(std::string_view url, CURLUPart part) {
    if (url.find('\0') != url.npos)
        return {};
    const std::shared_ptr<CURLU> parsed(Network().url(), Network().urlCleanup);
    char* text = nullptr;
    if (Network().urlSet(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK ||
        Network().urlGet(parsed.get(), part, &text, 0) != CURLUE_OK)
        return {};
    const std::shared_ptr<char> owner(text, Network().free);
    return Utf8::ToLower(text);
}

} // namespace

void HttpRequest::SetHeader(std::string_view name, std::string_view value) {
    std::erase_if(headers, [&](const auto& header) { return Utf8::ToLower(header.first) == Utf8::ToLower(name); });
    headers.emplace_back(name, value);
}

void Http::Send(HttpRequest request, std::function<void(HttpResponse)> done) {
    if (request.redirectHosts)
        request.redirectHosts->push_back(HostOf(request.url));
    auto transfer = std::make_unique<HttpTransfer>(std::move(request), std::move(done));
    Transfers::Current().Start(std::move(transfer));
}

std::string Http::Escape(std::string_view text) {
    if (text.empty())
        return {};
    const std::shared_ptr<char> escaped(Network().easyEscape(nullptr, text.data(), int(text.size())), Network().free);
    return escaped.get();
}

std::string Http::SchemeOf(std::string_view url) {
    return PartOf(url, CURLUPART_SCHEME);
}

std::string Http::HostOf(std::string_view url) {
    return PartOf(url, CURLUPART_HOST);
}

bool Http::IsLoaded() {
    return NetworkLibrary::IsLoaded();
}

void Http::Load() {
    NetworkLibrary::Get();
}

bool Http::IsLoopback(std::string_view host) {
    const bool isNumeric = std::ranges::all_of(host, [](char c) { return std::isdigit(uint8_t(c)) || c == '.'; });
    return host == "localhost" || host == "[::1]" || (isNumeric && host.starts_with("127."));
}

} // namespace Ruridid
