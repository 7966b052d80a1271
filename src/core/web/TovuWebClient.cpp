/*
 * Sends HTTP requests and turns their outcomes into a status with a body or an error text. The GET
 * and POST methods only build a request and pass it with a copy of the client to RunRequest, which
 * adds credentials, headers and limits, awaits SendHttpRequest and translates the result through
 * StatusOf. Loading the network library on a worker is a separate step that callers can await
 * beforehand.
 */
#include "core/web/TovuWebClient.h"

#include "engine/base/Log.h"
#include "engine/platform/Cipher.h"

namespace Ruridid {

using namespace HttpStandardHeadersExtension;
using Response = TovuWebClientResponse<>;
using Status = TovuWebClientResponseStatus;

namespace {

Status StatusOf(HttpResult result) {
    switch (result) {
        case HttpResult::Success: return Status::Success;
        case HttpResult::ConnectionError: return Status::ConnectionError;
        case HttpResult::ProtocolError: return Status::ProtocolError;
        case HttpResult::DataProcessingError: return Status::DataProcessingError;
        // A result outside the cases above becomes None, which IsSuccess counts as a failure.
        default: return Status::None;
    }
}

} // namespace

std::string ContentTypeConverter::ContentTypeToString(ContentType contentType) {
    // None gives an empty text, which SetContentType still passes on as the header's value.
    return contentType == ContentType::ApplicationJson ? "application/json" : "";
}

void HttpStandardHeadersExtension::SetBasicAuthorization(HttpRequest& request, const std::string& user,
                                                         const std::string& password) {
    // The receiver splits the decoded text at its first colon, so a user name must not contain
    // one, though a password may.
    request.SetHeader("Authorization", Format("Basic {0}", Base64::Encode(ToAscii(user + ":" + password))));
}

void HttpStandardHeadersExtension::SetContentType(HttpRequest& request, ContentType contentType) {
    request.SetHeader("Content-Type", ContentTypeConverter::ContentTypeToString(contentType));
}

void HttpStandardHeadersExtension::SetAccept(HttpRequest& request, std::string_view value) {
    request.SetHeader("Accept", value);
}

Promise<HttpResponse> SendHttpRequest(HttpRequest request) {
    // Handed on as it is: awaited here, the answer would be copied once more on the way.
    PromiseCompletionSource<HttpResponse> answer;
    // The callback holds its own copy of the source, since this function may have returned long
    // before the answer arrives.
    Http::Send(std::move(request), [answer](HttpResponse response) { answer.SetResult(std::move(response)); });
    return answer.promise;
}

Promise<> LoadNetworkOffMainThread() {
    if (Http::IsLoaded())
        return {};
    const PromiseCompletionSource<> loaded;
    Workers::Current().Run(
        [] {
            // A failed load is swallowed here, because the waiter is to go on just as after a
            // successful one.
            try {
                Http::Load();
            } catch (...) {
            }
        },
        [loaded] { loaded.SetResult(); });
    return loaded.promise;
}

void TovuWebBasicAuth::Apply(HttpRequest& request) const {
    SetBasicAuthorization(request, _user, _pass);
}

Promise<Response> TovuWebClient::RunGetRequest(std::string url) const {
    return RunRequest(*this, {.url = std::move(url)});
}

Promise<Response> TovuWebClient::RunPostRequest(std::string url, std::string body) const {
    return RunRequest(*this, {.url = std::move(url), .method = "POST", .body = std::move(body)});
}

// Static, with the client taken by value: the coroutine's frame then owns the settings and a share
// of the credentials, and the caller's client may be destroyed during the wait.
Promise<Response> TovuWebClient::RunRequest(TovuWebClient client, HttpRequest request) {
    try {
        if (client._auth)
            client._auth->Apply(request);
        SetContentType(request, client._contentType);
        SetAccept(request, "*/*");
        request.timeout = client._requestTimeout;
        request.largestAnswer = client._largestAnswer;
        request.redirectHosts = client._redirectHosts;

        HttpResponse answer = co_await Taken(SendHttpRequest(std::move(request)));
        Log::Info("request.result = {0}", EnumName(answer.result));
        Log::Info("request.error = " + answer.error);
        // The body is handed on only after a success; otherwise data stays empty and the error
        // text tells what happened.
        co_return Response{StatusOf(answer.result),
                           answer.result == HttpResult::Success ? std::move(answer.body) : std::string(), answer.error};
    } catch (const std::exception& error) {
        // An exception from applying the credentials or from sending ends here as a status, which
        // keeps the returned promise from failing.
        co_return Response{Status::ClientException, "", error.what()};
    }
}

} // namespace Ruridid
