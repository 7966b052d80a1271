#pragma once

#include "core/async/Promise.h"
#include "engine/platform/Bridge.h"
#include "engine/scene/App.h"

namespace Ruridid {

/// A sign-in plug-in behind the platform bridge. Where the platform has no class of that name, the program that a
/// setting names does its work: what that prints goes to the listener's "SignInSuccess", its failure to "SignInError".
struct SignInPlugin {
    static constexpr const char* kSetListener = "SetListener";
    static constexpr const char* kSignIn = "SignIn";
    static constexpr const char* kSignInSuccess = "SignInSuccess";
    static constexpr const char* kSignInError = "SignInError";
    /// The failure when the setting names no program to sign in with, which no second try mends.
    static constexpr const char* kNoProgram = "No sign-in program is set";

    /// Starts a sign-in. The listener is called back once, on any thread.
    void SignIn(std::shared_ptr<BridgeObject> listener) const;

    const char* className;
    const char* programSetting;
};

/// Brings a plug-in's answer to the main thread. It is made there, and owned through a shared pointer.
template <class... Account>
class SignInEvents : public std::enable_shared_from_this<SignInEvents<Account...>> {
public:
    // These three may be called on any thread.
    void Post(std::function<void()> work) const { _synchronizationContext.Post(std::move(work)); }
    void InvokeSignInSuccess(Account... account) {
        Post([self = this->shared_from_this(), account...] { self->signInSuccess(account...); });
    }
    void InvokeSignInError(std::string error) {
        Post([self = this->shared_from_this(), error] { self->signInError(error); });
    }

    Event<Account...> signInSuccess;
    Event<std::string> signInError;

private:
    App& _synchronizationContext = App::Current();
};

/// Calls back with an error text once the parent's time for signing in has run out.
void OnSignInTimeout(Delegate<void(std::string)> fail);

} // namespace Ruridid
