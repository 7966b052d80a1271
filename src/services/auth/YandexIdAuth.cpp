#include "services/auth/YandexIdAuth.h"

#include "core/web/TovuWebClient.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/platform/SettingsFile.h"

namespace Ruridid::YandexId {
namespace {

/// What the plug-in calls, on a thread of its own.
class SignInListener : public BridgeObject {
public:
    explicit SignInListener(const std::shared_ptr<YandexIdSignInEvents>& events)
        : BridgeObject(AndroidConstants::kSignInListener) {
        Define(SignInPlugin::kSignInSuccess, [events](const Arguments& arguments) {
            events->InvokeSignInSuccess(arguments.at(0).AsText());
            return BridgeValue();
        });
        Define(SignInPlugin::kSignInError, [events](const Arguments& arguments) {
            events->InvokeSignInError(arguments.at(0).AsText());
            return BridgeValue();
        });
    }
};

std::string GetInfoUrl(const std::string& token) {
    const std::string& host = SettingsFile::Current().Get("signIn.yandexHost");
    if (host.empty())
        throw ArgumentError("the setting signIn.yandexHost is empty");
    return Format("{0}/info?oauth_token={1}", host.substr(0, host.find_last_not_of('/') + 1), Http::Escape(token));
}

/// An error page may quote the request.
std::string WithoutToken(const std::string& text, const std::string& token) {
    return token.empty() ? text : ReplaceAll(ReplaceAll(text, Http::Escape(token), "***"), token, "***");
}

} // namespace

void YandexIdAuth::SignIn(const std::shared_ptr<YandexIdSignInEvents>& events) {
    SignInPlugin{AndroidConstants::kYandexIdAuth, "signIn.yandex"}.SignIn(std::make_shared<SignInListener>(events));
}

YandexIdAuthAndroidAsyncRunner::YandexIdAuthAndroidAsyncRunner() {
    _events->signInSuccess += Bind(this, &YandexIdAuthAndroidAsyncRunner::OnSignInSuccess);
    _events->signInError += Bind(this, &YandexIdAuthAndroidAsyncRunner::OnSignInError);
}

Promise<YandexIdAuthResult> YandexIdAuthAndroidAsyncRunner::Run() {
    const Promise<YandexIdAuthResult> answer = _completion.emplace().promise;
    YandexIdAuth::SignIn(_events);
    OnSignInTimeout(Bind(this, &YandexIdAuthAndroidAsyncRunner::OnSignInError));
    return answer;
}

void YandexIdAuthAndroidAsyncRunner::OnSignInSuccess(std::string yandexIdToken) {
    SafeCompleteAndNull(_completion, YandexIdAuthResult{std::move(yandexIdToken)});
}

void YandexIdAuthAndroidAsyncRunner::OnSignInError(std::string error) {
    SafeCompleteAndNull(_completion, YandexIdAuthResult{.error = std::move(error)});
}

Promise<YandexIdAuthResult> YandexIdAuthEditorAsyncRunner::Run() {
    co_await Timeline::Delay(0.5f, true);
    co_return YandexIdAuthResult{SettingsFile::Current().Get("signIn.testToken")};
}

Promise<YandexIdApiResponse<GetInfoResponse>> YandexIdAsyncApi::GetInfo(std::string token, int requestTimeout) {
    YandexIdApiResponse<GetInfoResponse> response{.network = {.isNetworkError = true}};
    try {
        const HttpResponse reply = co_await SendHttpRequest({.url = GetInfoUrl(token),
                                                             .timeout = requestTimeout,
                                                             .largestAnswer = 64 << 10,
                                                             // The address holds the parent's token.
                                                             .redirectHosts = std::vector<std::string>()});
        const bool isHttpError = reply.result == HttpResult::ProtocolError;
        response = {{reply.status, isHttpError, !isHttpError && reply.result != HttpResult::Success}, reply.body};
        Log::Info("Yandex ID user info: {0}", WithoutToken(reply.body, token));
        if (response.network.CheckCorrectResponse())
            response.responseData = Json::Read<GetInfoResponse>(reply.body);
    } catch (const ArgumentError& error) {
        Log::Warning("Cannot ask for the Yandex ID user info: {0}", error.what());
    } catch (const JsonError& error) {
        Log::Warning("Cannot read the Yandex ID user info: {0}", error.what());
    }
    co_return response;
}

std::unique_ptr<YandexIdAuthAsyncRunner> YandexIdAuthProvider::CreateRunner() {
    return std::make_unique<YandexIdAuthAndroidAsyncRunner>();
}

Promise<AuthenticationResponse> YandexIdAuthProvider::Authenticate() {
    const auto runner = CreateRunner();
    const YandexIdAuthResult result = co_await runner->Run();
    if (result.error)
        co_return AuthenticationResponse::Failed(*result.error);

    const auto response = co_await YandexIdAsyncApi::GetInfo(result.token, _requestTimeout);
    const std::optional<GetInfoResponse>& info = response.responseData;
    if (!info)
        co_return AuthenticationResponse::Failed(std::to_string(response.network.responseCode));
    co_return {AuthStatus::Succeeded,
               {},
               {YandexIdAuthConfig::kYandexIdProviderName, info->id, result.token, info->default_email}};
}

std::shared_ptr<IAuthProvider> YandexIdAuthConfig::OnGetProvider() const {
    return std::make_shared<YandexIdAuthProvider>(_requestTimeout, _iosLogoutBeforeSignIn);
}

void YandexIdAuthConfig::SetConfigValues(std::string clientId, std::vector<std::string> applicationQueries,
                                         bool iosLogoutBeforeSignIn) {
    _iosClientID = std::move(clientId);
    _iosApplicationQueriesSchemes = std::move(applicationQueries);
    _iosLogoutBeforeSignIn = iosLogoutBeforeSignIn;
}

} // namespace Ruridid::YandexId
