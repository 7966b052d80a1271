#pragma once

#include "services/auth/AuthProvider.h"
#include "services/auth/SignInPlugin.h"

namespace Ruridid::YandexId {

namespace AndroidConstants {
inline constexpr const char* kSignInListener = "ru.kelvandrix.tovu.auth.yandexid.ISignInListener";
inline constexpr const char* kYandexIdAuth = "ru.kelvandrix.tovu.auth.yandexid.YandexIdAuth";
} // namespace AndroidConstants

/// A success carries the token.
using YandexIdSignInEvents = SignInEvents<std::string>;

namespace YandexIdAuth {
/// Starts the plug-in with a listener that feeds the events.
void SignIn(const std::shared_ptr<YandexIdSignInEvents>& events);
} // namespace YandexIdAuth

struct YandexIdAuthResult {
    std::string token;
    /// Present, even if empty, for a failure.
    std::optional<std::string> error;
};

/// Gets one token from somewhere.
class YandexIdAuthAsyncRunner : public Tracked {
public:
    virtual Promise<YandexIdAuthResult> Run() = 0;
};

/// Asks the plug-in. The first answer counts, and none in time is a failure.
class YandexIdAuthAndroidAsyncRunner : public YandexIdAuthAsyncRunner {
public:
    YandexIdAuthAndroidAsyncRunner();
    Promise<YandexIdAuthResult> Run() override;

private:
    void OnSignInSuccess(std::string yandexIdToken);
    void OnSignInError(std::string error);

    std::shared_ptr<YandexIdSignInEvents> _events = std::make_shared<YandexIdSignInEvents>();
    std::optional<PromiseCompletionSource<YandexIdAuthResult>> _completion;
};

/// For development: gives the test token of the settings after a moment.
class YandexIdAuthEditorAsyncRunner : public YandexIdAuthAsyncRunner {
public:
    Promise<YandexIdAuthResult> Run() override;
};

struct YandexIdApiResponseNetwork {
    static constexpr int kCorrectResponseCode = 200;

    bool CheckCorrectResponse() const {
        return !isHttpError && !isNetworkError && responseCode == kCorrectResponseCode;
    }

    /// 0 when no reply arrived.
    int64_t responseCode = 0;
    bool isHttpError = false, isNetworkError = false;
};

template <class T>
struct YandexIdApiResponse {
    YandexIdApiResponseNetwork network;
    std::string responseText;
    /// Present only for a correct response that could be read.
    std::optional<T> responseData;
};

/// The fields have the names of the service's keys.
struct GetInfoResponse {
    std::string id, login, client_id, default_email;
    std::vector<std::string> emails;
    std::string psuid;
};
BOOST_DESCRIBE_STRUCT(GetInfoResponse, (), (id, login, client_id, default_email, emails, psuid))

namespace YandexIdAsyncApi {
/// Asks the user-info service whose token this is. It never fails: every outcome is in the response.
Promise<YandexIdApiResponse<GetInfoResponse>> GetInfo(std::string token, int requestTimeout);
} // namespace YandexIdAsyncApi

class YandexIdAuthProvider : public IAuthProvider {
public:
    YandexIdAuthProvider(int requestTimeout, bool iosLogoutBeforeSignIn)
        : _requestTimeout(requestTimeout), _iosLogoutBeforeSignIn(iosLogoutBeforeSignIn) {}

    Promise<AuthenticationResponse> Authenticate() override;

private:
    static std::unique_ptr<YandexIdAuthAsyncRunner> CreateRunner();

    int _requestTimeout;
    [[maybe_unused]] bool _iosLogoutBeforeSignIn;
};

class YandexIdAuthConfig : public TovuAuthProviderConfig {
public:
    static constexpr const char* kYandexIdProviderName = "YandexId";

    std::string GetName() const override { return kYandexIdProviderName; }
    std::shared_ptr<IAuthProvider> OnGetProvider() const override;

    // Only an iOS build has a use for these.
    const std::string& GetIOSClientID() const { return _iosClientID; }
    const std::vector<std::string>& GetIosApplicationQueriesSchemes() const { return _iosApplicationQueriesSchemes; }
    bool IosLogoutBeforeSignIn() const { return _iosLogoutBeforeSignIn; }
    void SetConfigValues(std::string clientId, std::vector<std::string> applicationQueries, bool iosLogoutBeforeSignIn);

private:
    std::string _iosClientID;
    std::vector<std::string> _iosApplicationQueriesSchemes = {"yandexauth", "yandexauth2"};
    bool _iosLogoutBeforeSignIn = true;
    /// Seconds for the user-info request.
    int _requestTimeout = 3;

    BOOST_DESCRIBE_CLASS(YandexIdAuthConfig, (TovuAuthProviderConfig), (), (),
                         (_iosClientID, _iosApplicationQueriesSchemes, _iosLogoutBeforeSignIn, _requestTimeout))
};

} // namespace Ruridid::YandexId
