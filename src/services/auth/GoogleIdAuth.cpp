#include "services/auth/GoogleIdAuth.h"

#include "engine/base/Log.h"

namespace Ruridid::GoogleId {
namespace {

struct GoogleUserInfoJson {
    std::string id, email, token;
};
BOOST_DESCRIBE_STRUCT(GoogleUserInfoJson, (), (id, email, token))

/// What the plug-in calls, on a thread of its own.
class GoogleSignInListener : public BridgeObject {
public:
    explicit GoogleSignInListener(std::shared_ptr<GoogleIdSignInEvents> events)
        : BridgeObject(AndroidConstants::kGoogleSignInListener), _googleIdSignInEvents(std::move(events)) {
        Define(SignInPlugin::kSignInSuccess, [this](const Arguments& arguments) {
            if (arguments.size() == 1)
                SignInSuccess(arguments[0].AsText());
            else
                Accept({arguments.at(0).AsText(), arguments.at(1).AsText(), ""});
            return BridgeValue();
        });
        Define(SignInPlugin::kSignInError, [this](const Arguments& arguments) {
            _googleIdSignInEvents->InvokeSignInError(arguments.at(0).AsText());
            return BridgeValue();
        });
    }

private:
    void SignInSuccess(const std::string& json) const {
        try {
            Accept(Json::Read<GoogleUserInfoJson>(json));
        } catch (const JsonError& error) {
            _googleIdSignInEvents->InvokeSignInError(error.what());
        }
    }

    void Accept(const GoogleUserInfoJson& user) const {
        _googleIdSignInEvents->Post(
            [id = user.id, email = user.email] { Log::Info("Google ID signed in: id {0}, e-mail {1}", id, email); });
        _googleIdSignInEvents->InvokeSignInSuccess(user.id, user.email, user.token);
    }

    std::shared_ptr<GoogleIdSignInEvents> _googleIdSignInEvents;
};

} // namespace

void GoogleIdAuth::SignIn(const std::shared_ptr<GoogleIdSignInEvents>& events) {
    SignInPlugin{AndroidConstants::kGoogleIdAuth, "signIn.google"}.SignIn(
        std::make_shared<GoogleSignInListener>(events));
}

GoogleIdAuthAndroidAsyncRunner::GoogleIdAuthAndroidAsyncRunner() {
    _events->signInSuccess += Bind(this, &GoogleIdAuthAndroidAsyncRunner::OnSignInSuccess);
    _events->signInError += Bind(this, &GoogleIdAuthAndroidAsyncRunner::OnSignInError);
}

Promise<GoogleIdAuthResult> GoogleIdAuthAndroidAsyncRunner::Run() {
    const Promise<GoogleIdAuthResult> answer = _completion.emplace().promise;
    GoogleIdAuth::SignIn(_events);
    OnSignInTimeout(Bind(this, &GoogleIdAuthAndroidAsyncRunner::OnSignInError));
    return answer;
}

void GoogleIdAuthAndroidAsyncRunner::OnSignInSuccess(std::string id, std::string email, std::string token) {
    SafeCompleteAndNull(_completion, GoogleIdAuthResult{std::move(id), std::move(email), std::move(token)});
}

void GoogleIdAuthAndroidAsyncRunner::OnSignInError(std::string error) {
    SafeCompleteAndNull(_completion, GoogleIdAuthResult{.error = std::move(error)});
}

Promise<GoogleIdAuthResult> GoogleIdAuthEditorAsyncRunner::Run() {
    co_await Timeline::Delay(0.5f);
    co_return GoogleIdAuthResult{.error = ""};
}

std::unique_ptr<GoogleIdAuthAsyncRunner> GoogleIdAuthProvider::CreateRunner() {
    return std::make_unique<GoogleIdAuthAndroidAsyncRunner>();
}

Promise<AuthenticationResponse> GoogleIdAuthProvider::Authenticate() {
    const auto runner = CreateRunner();
    const GoogleIdAuthResult result = co_await runner->Run();
    if (result.error)
        co_return AuthenticationResponse::Failed(*result.error);
    co_return {
        AuthStatus::Succeeded, {}, {GoogleIdAuthConfig::kGoogleIdProviderName, result.id, result.token, result.email}};
}

} // namespace Ruridid::GoogleId
