#pragma once

#include "services/auth/AuthProvider.h"
#include "services/auth/SignInPlugin.h"

namespace Ruridid::GoogleId {

namespace AndroidConstants {
inline constexpr const char* kGoogleSignInListener = "ru.kelvandrix.tovu.auth.googleid.IGoogleSignInListener";
inline constexpr const char* kGoogleIdAuth = "ru.kelvandrix.tovu.auth.googleid.GoogleIdAuth";
} // namespace AndroidConstants

/// A success carries the id, the e-mail and the token.
using GoogleIdSignInEvents = SignInEvents<std::string, std::string, std::string>;

namespace GoogleIdAuth {
/// Starts the plug-in with a listener that feeds the events.
void SignIn(const std::shared_ptr<GoogleIdSignInEvents>& events);
} // namespace GoogleIdAuth

struct GoogleIdAuthResult {
    std::string id, email, token;
    /// Present, even if empty, for a failure.
    std::optional<std::string> error;
};

/// Gets one answer from somewhere.
class GoogleIdAuthAsyncRunner : public Tracked {
public:
    virtual Promise<GoogleIdAuthResult> Run() = 0;
};

/// Asks the plug-in. The first answer counts, and none in time is a failure.
class GoogleIdAuthAndroidAsyncRunner : public GoogleIdAuthAsyncRunner {
public:
    GoogleIdAuthAndroidAsyncRunner();
    Promise<GoogleIdAuthResult> Run() override;

private:
    void OnSignInSuccess(std::string id, std::string email, std::string token);
    void OnSignInError(std::string error);

    std::shared_ptr<GoogleIdSignInEvents> _events = std::make_shared<GoogleIdSignInEvents>();
    std::optional<PromiseCompletionSource<GoogleIdAuthResult>> _completion;
};

/// For development: fails after a moment.
class GoogleIdAuthEditorAsyncRunner : public GoogleIdAuthAsyncRunner {
public:
    Promise<GoogleIdAuthResult> Run() override;
};

class GoogleIdAuthProvider : public IAuthProvider {
public:
    Promise<AuthenticationResponse> Authenticate() override;

private:
    static std::unique_ptr<GoogleIdAuthAsyncRunner> CreateRunner();
};

class GoogleIdAuthConfig : public TovuAuthProviderConfig {
public:
    static constexpr const char* kGoogleIdProviderName = "Google";

    std::string GetName() const override { return kGoogleIdProviderName; }
    std::shared_ptr<IAuthProvider> OnGetProvider() const override { return std::make_shared<GoogleIdAuthProvider>(); }

    // Only an iOS build has a use for these.
    const std::string& GetIOSClientID() const { return _iosClientID; }
    const std::string& GetDotReversedIOSClientID() const { return _dotReversedIOSClientID; }
    void SetIOSClientIdAndDotReversed(std::string iosClient, std::string reverseClient) {
        _iosClientID = std::move(iosClient);
        _dotReversedIOSClientID = std::move(reverseClient);
    }

private:
    std::string _iosClientID, _dotReversedIOSClientID;

    BOOST_DESCRIBE_CLASS(GoogleIdAuthConfig, (TovuAuthProviderConfig), (), (), (_iosClientID, _dotReversedIOSClientID))
};

} // namespace Ruridid::GoogleId
