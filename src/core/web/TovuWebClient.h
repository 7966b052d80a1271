#pragma once

#include "core/async/Promise.h"
#include "engine/assets/Workers.h"
#include "engine/platform/Http.h"
#include "engine/platform/Json.h"

#include <memory>

namespace Ruridid {

enum class ContentType { None, ApplicationJson };

namespace ContentTypeConverter {
std::string ContentTypeToString(ContentType contentType);
}

namespace HttpStandardHeadersExtension {
void SetBasicAuthorization(HttpRequest& request, const std::string& user, const std::string& password);
void SetContentType(HttpRequest& request, ContentType contentType);
void SetAccept(HttpRequest& request, std::string_view value);
} // namespace HttpStandardHeadersExtension

/// Sends a request through the platform. It fails only when the request cannot be sent at all.
Promise<HttpResponse> SendHttpRequest(HttpRequest request);

/// Completes once the network library is loaded: at once when it is, else once a worker has loaded it, which would
/// hold a frame up on the main thread. Should the library be missing, it completes all the same, and the request
/// that follows fails as it would have.
Promise<> LoadNetworkOffMainThread();

/// Adds credentials to a request.
class TovuWebAuth {
public:
    virtual ~TovuWebAuth() = default;
    virtual void Apply(HttpRequest& request) const = 0;
};

class TovuWebBasicAuth : public TovuWebAuth {
public:
    TovuWebBasicAuth(std::string user, std::string pass) : _user(std::move(user)), _pass(std::move(pass)) {}
    void Apply(HttpRequest& request) const override;

private:
    std::string _user;
    std::string _pass;
};

enum class TovuWebClientResponseStatus {
    None,
    Success,
    ConnectionError,
    ProtocolError,
    DataProcessingError,
    ClientException
};
BOOST_DESCRIBE_ENUM(TovuWebClientResponseStatus, None, Success, ConnectionError, ProtocolError, DataProcessingError,
                    ClientException)

template <class TResponseData = void>
struct TovuWebClientResponse;

/// How a request ended: with the body as `data`, or with an `error`.
template <>
struct TovuWebClientResponse<void> {
    TovuWebClientResponseStatus status = TovuWebClientResponseStatus::None;
    std::string data;
    std::string error;

    bool IsSuccess() const { return status == TovuWebClientResponseStatus::Success; }

    /// Reads the body as a JSON object. Every failure, the request's own included, becomes `ClientException`.
    template <class TResponseData>
    TovuWebClientResponse<TResponseData> Parse() const {
        constexpr auto kFailed = TovuWebClientResponseStatus::ClientException;
        if (!IsSuccess())
            return {{kFailed, data, error}};
        try {
            return {*this, Json::Read<TResponseData>(data)};
        } catch (const JsonError& failure) {
            return {{kFailed, data, failure.what()}};
        }
    }
};

template <class TResponseData>
struct TovuWebClientResponse : TovuWebClientResponse<> {
    TResponseData parsedData{};
};

/// The most bytes of an answer that are read on the main thread.
constexpr size_t kShortAnswer = 64 << 10;

/// Whether a parsed answer keeps its body beside what was read from it.
enum class ParsedBody { Kept, Dropped };

namespace Detail {

template <class TResponseData>
TovuWebClientResponse<TResponseData> Parsed(const TovuWebClientResponse<>& answer, ParsedBody body) {
    TovuWebClientResponse<TResponseData> parsed = answer.Parse<TResponseData>();
    if (body == ParsedBody::Dropped && parsed.IsSuccess())
        std::string().swap(parsed.data);
    return parsed;
}

/// Parses a long answer on a worker: what was read is in `parsed` once `read` completes.
template <class TResponseData>
struct ParsingOffMainThread {
    ParsingOffMainThread(TovuWebClientResponse<> response, ParsedBody body) {
        parsed->status = TovuWebClientResponseStatus::ClientException;
        Workers::Current().Run([response = std::move(response), parsed = parsed,
                                body] { *parsed = Parsed<TResponseData>(response, body); },
                               [read = read] { read.SetResult(); });
    }

    std::shared_ptr<TovuWebClientResponse<TResponseData>> parsed =
        std::make_shared<TovuWebClientResponse<TResponseData>>();
    PromiseCompletionSource<> read;
};

} // namespace Detail

/// Parse, which reads an answer long enough to hold a frame up on a worker: the promise then completes in a later
/// frame. A short one is read at once. A body that is read already need not travel on with what was read from it: a
/// large one is copied each time the answer is handed on.
template <class TResponseData>
Promise<TovuWebClientResponse<TResponseData>> ParseOffMainThread(TovuWebClientResponse<> response,
                                                                 ParsedBody body = ParsedBody::Kept) {
    if (response.data.size() < kShortAnswer)
        co_return Detail::Parsed<TResponseData>(response, body);
    const Detail::ParsingOffMainThread<TResponseData> parsing(std::move(response), body);
    co_await parsing.read.promise;
    co_return std::move(*parsing.parsed);
}

/// The same, of the answer to a request once it has come: awaited in one step, the answer is handed on once. The
/// answer is taken from the request's promise, which is not to be read again.
template <class TResponseData>
Promise<TovuWebClientResponse<TResponseData>> ParseOffMainThread(Promise<TovuWebClientResponse<>> request,
                                                                 ParsedBody body = ParsedBody::Kept) {
    TovuWebClientResponse<> response = co_await Taken(std::move(request));
    if (response.data.size() < kShortAnswer)
        co_return Detail::Parsed<TResponseData>(response, body);
    const Detail::ParsingOffMainThread<TResponseData> parsing(std::move(response), body);
    co_await parsing.read.promise;
    co_return std::move(*parsing.parsed);
}

/// Sends one request for each call, with no retry. Its promises never fail: every outcome is a status. A request does
/// not need its client to stay alive, and runs to its end even when its promise is terminated.
class TovuWebClient {
public:
    /// The time-out is in seconds, 0 for none; `auth` may be null. A longer answer than `largestAnswer` bytes is cut
    /// off and fails as DataProcessingError.
    TovuWebClient(int requestTimeout, std::shared_ptr<const TovuWebAuth> auth, ContentType contentType,
                  size_t largestAnswer = HttpRequest::kLargestAnswer)
        : _requestTimeout(requestTimeout),
          _auth(std::move(auth)),
          _contentType(contentType),
          _largestAnswer(largestAnswer) {}

    /// Lets the requests follow a redirect only to their own host or one of `hosts`, over https (see HttpRequest).
    void KeepRedirectsTo(std::vector<std::string> hosts) { _redirectHosts = std::move(hosts); }

    Promise<TovuWebClientResponse<>> RunGetRequest(std::string url) const;
    Promise<TovuWebClientResponse<>> RunPostRequest(std::string url, std::string body) const;

private:
    static Promise<TovuWebClientResponse<>> RunRequest(TovuWebClient client, HttpRequest request);

    int _requestTimeout;
    std::shared_ptr<const TovuWebAuth> _auth;
    ContentType _contentType;
    size_t _largestAnswer;
    std::optional<std::vector<std::string>> _redirectHosts;
};

} // namespace Ruridid
