#include "app/Features.h"
#include "app/Launch.h"
#include "engine/platform/SettingsFile.h"
#include "engine/ui/Button.h"
#include "services/auth/GoogleIdAuth.h"
#include "services/auth/SignInPlugin.h"
#include "services/auth/TovuAuthFacade.h"
#include "services/auth/UserAuthProfile.h"
#include "support/Await.h"
#include "support/LoopbackServer.h"

#include <thread>

namespace Ruridid {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Names of the buttons in the sign-in dialog, which SignIn looks up to press.
constexpr const char* kGoogle = "Provider1";
constexpr const char* kYandex = "Provider2";

class SignInTest : public testing::Test, public Tracked {
protected:
    SignInTest() {
        Launch("empty");
        app.Run(2);
    }

    static TovuAuthFacade& Facade() { return Configs::Load<TovuAuthFacade>("config/auth"); }

    /// Runs a sign-in with a press of that button, and sees that nothing of it stays on screen.
    AuthResult SignIn(std::string_view button) {
        // The press follows without a frame in between, so the dialog has to exist as soon as
        // RunAuth returns.
        const Promise<AuthResult> run = Facade().RunAuth();
        app.Get<Button>(button).Click();
        EXPECT_TRUE(app.RunUntil([&] { return run.IsCompleted(); }));
        // The result may arrive before the dialog and the fader are gone, so they get one more
        // second.
        app.Run(1);
        EXPECT_EQ(World::Current().Find<TovuAuthDialog>(), nullptr);
        EXPECT_EQ(World::Current().Find<TovuAuthFader>(), nullptr);
        return run.GetResult();
    }

    /// Stands in for a platform's own Google plug-in.
    void DefinePlugin(std::function<void(const BridgeObject& listener)> signIn) {
        // SetListener keeps the listener and SignIn hands it to the test's function, so
        // SetListener has to be called first: SignIn dereferences the stored pointer without a
        // check.
        BridgeObject& plugin = Bridge::Current().AddClass(GoogleId::AndroidConstants::kGoogleIdAuth);
        plugin.Define("SetListener", [this](const BridgeObject::Arguments& arguments) {
            _listener = arguments.at(0).AsObject();
            return BridgeValue();
        });
        plugin.Define("SignIn", [this, signIn](const BridgeObject::Arguments&) {
            signIn(*_listener);
            return BridgeValue();
        });
    }

    // Members are built in this order, so the app exists by the time SettingsFile::Current() is
    // called.
    TestApp app{RegisterFeatures};
    SettingsFile& settings = SettingsFile::Current();

private:
    std::shared_ptr<BridgeObject> _listener;
};

TEST_F(SignInTest, AProgramsAnswerIsStoredAndItsTokenNeverLogged) {
    // echo prints its argument back as the answer. The token looks like a shell substitution and
    // must be stored unchanged, which shows that no shell expands it.
    settings.SetList("signIn.google", {"echo", R"json({"id":"7","email":"a@b.ru","token":"$(secret)"})json"});
    EXPECT_TRUE(SignIn(kGoogle).Success());
    EXPECT_EQ(Facade().TryGetAuthInfo(), UserAuthInfo("Google", "7", "$(secret)", "a@b.ru"));
    EXPECT_THAT(app.log, Each(Not(HasSubstr("secret"))));
}

TEST_F(SignInTest, EveryFailureOfTheProgramKeepsThePreviousAccount) {
    const UserAuthInfo previous("Google", "1", "t", "old@b.ru");
    Configs::Load<UserAuthInfoConfig>("config/user-auth-info").SetInfo(previous);
    // In order: nothing configured, success without output, an error text on stderr, a program
    // that does not exist, endless output, and broken JSON. The last case expects an empty
    // substring, which matches every message, so only its status is really checked.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, SignInPlugin::kNoProgram},
        {{"true"}, "Auth failed with unknown error"},
        {{"sh", "-c", "echo refused >&2; exit 1"}, "refused"},
        {{"/no/such/program"}, "cannot be started"},
        {{"yes"}, "wrote too much"},
        {{"echo", "{broken"}, ""},
    };
    for (const auto& [program, message] : cases) {
        settings.SetList("signIn.google", program);
        const AuthResult result = SignIn(kGoogle);
        EXPECT_EQ(result.status, AuthResultStatus::Failed) << message;
        EXPECT_THAT(result.errorMessage, HasSubstr(message));
    }
    // Leaving the dialog by either button reports a cancellation and, like the failures above,
    // must not touch the stored account.
    for (const char* button : {"Close", "Backdrop"})
        EXPECT_EQ(SignIn(button).errorMessage, "UserCanceled");
    EXPECT_EQ(Facade().TryGetAuthInfo(), previous);
}

TEST_F(SignInTest, ASilentPluginOrProgramTimesOut) {
    settings.Set("signIn.timeout", "1");
    // This plug-in accepts the call and never answers its listener, so only the timeout can end
    // the sign-in.
    DefinePlugin([](const BridgeObject&) {});
    EXPECT_EQ(SignIn(kGoogle).errorMessage, "The sign-in timed out");
    settings.SetList("signIn.yandex", {"sleep", "1000"});
    EXPECT_EQ(SignIn(kYandex).status, AuthResultStatus::Failed);
}

TEST_F(SignInTest, APlatformsPluginAnswersFromItsOwnThreadAndOnlyOnce) {
    DefinePlugin([](const BridgeObject& listener) {
        // Both answers come from another thread. Joining it keeps the captured listener reference
        // valid and guarantees that the late error has arrived before the result is compared. The
        // first answer has to win.
        std::thread([&] {
            listener.Call("SignInSuccess", {"7", "a@b.ru", std::make_shared<BridgeObject>("Token")});
            listener.Call("SignInError", {"late"});
        }).join();
    });
    EXPECT_EQ(SignIn(kGoogle).authInfo, UserAuthInfo("Google", "7", "", "a@b.ru"));

    // An exception from the plug-in is not turned into a failed result but reaches the caller.
    DefinePlugin([](const BridgeObject&) { throw BridgeError("broken"); });
    EXPECT_THROW(SignIn(kGoogle), BridgeError);
}

TEST_F(SignInTest, YandexIdNeedsAReadableAnswerWithStatus200) {
    // The program's output is the token itself here, not JSON. Its space, ampersand and equals
    // sign would break the query string unless they were percent-encoded.
    settings.SetList("signIn.yandex", {"echo", "se cret&x=1"});
    EXPECT_EQ(SignIn(kYandex).errorMessage, "0");

    const std::string account = R"({"id":"9","default_email":"a@b.ru"})";
    // The message is the HTTP status as text, and 0 for a reply that stalls. Even a readable
    // account fails with 202, and status 200 fails without one. The successful case must stay
    // last, because each round first expects that no account is stored.
    const std::pair<LoopbackServer::Reply, const char*> cases[] = {
        {{"<html>se%20cret%26x%3D1 is revoked: se cret&x=1</html>", 401}, "401"},
        {{account, 202}, "202"},
        {{""}, "200"},
        {{"<html>"}, "200"},
        {{.stall = true}, "0"},
        {{account}, ""},
    };
    for (const auto& [reply, message] : cases) {
        EXPECT_FALSE(Facade().TryGetAuthInfo());
        const LoopbackServer service(reply);
        settings.Set("signIn.yandexHost", service.Url("/"));
        EXPECT_EQ(SignIn(kYandex).errorMessage, message);
        EXPECT_EQ(service.Requests().at(0).target, "/info?oauth_token=se%20cret%26x%3D1");
    }
    EXPECT_EQ(Facade().TryGetAuthInfo(), UserAuthInfo("YandexId", "9", "se cret&x=1", "a@b.ru"));
    // The 401 page repeats the token both raw and encoded. The fragment "cret" occurs in both
    // forms, so one check covers them.
    EXPECT_THAT(app.log, Each(Not(HasSubstr("cret"))));
}

TEST_F(SignInTest, ClosingTheAppEndsAProgramThatStillRuns) {
    // The long timeout keeps the sign-in from ending by itself. The body returns with the program
    // still running, so it is the fixture's teardown that has to cope with it.
    settings.Set("signIn.timeout", "10000");
    settings.SetList("signIn.google", {"sleep", "10000"});
    const Promise<AuthResult> run = Facade().RunAuth();
    app.Get<Button>(kGoogle).Click();
    app.Run(0.5f);
    EXPECT_FALSE(run.IsCompleted());
    EXPECT_NE(World::Current().Find<TovuAuthFader>(), nullptr);
}

TEST_F(SignInTest, TheEmulatedAccountCannotBeChosen) {
    // The configuration is provided in memory with emulation switched on, yet authenticating must
    // still fail.
    Assets::Current().Provide("config/emulated.yaml", "type: GoogleIdAuthConfig\n_enableEditorEmulateUser: true\n"
                                                      "_editorEmulateUser: {_email: a@b.ru}");
    const auto provider = Configs::Load<TovuAuthProviderConfig>("config/emulated").GetProvider();
    EXPECT_EQ(Await(app, provider->Authenticate()).status, AuthStatus::Failed);
}

// Notes each call only after a 0.2 second delay. An announcement that did not wait for the
// post-processes would therefore appear ahead of them in the list.
struct RecordingSteps : ITovuAuthLoginPostProcessAsync, ITovuAuthLogoutPostProcessAsync {
    Promise<> PostProcessLoginAsync(UserAuthInfo info) override { return Record("in " + info.GetEmail()); }
    Promise<> PostProcessLogoutAsync(UserAuthInfo info) override { return Record("out " + info.GetEmail()); }

    // The text is taken by value so that the coroutine owns it across the delay.
    Promise<> Record(std::string call) {
        co_await Timeline::Delay(0.2f);
        calls.push_back(call);
    }

    std::vector<std::string> calls;
};

TEST_F(SignInTest, PostProcessesRunBeforeTheChangeIsAnnounced) {
    RecordingSteps steps;
    Facade().AddLoginPostProcess(steps);
    Facade().AddLogoutPostProcess(steps);
    Facade().userAuthChanged +=
        Bind(this, [&](const UserAuthInfo& info) { steps.calls.push_back("now " + info.GetEmail()); });
    settings.SetList("signIn.google", {"echo", R"({"email":"a@b.ru"})"});
    SignIn(kGoogle);
    Await(app, Facade().LogOut());
    // With the step removed, the second logout adds only the announcement, whose email is empty:
    // hence the two "now " entries at the end.
    Facade().RemoveLogoutPostProcess(steps);
    Await(app, Facade().LogOut());
    EXPECT_THAT(steps.calls, ElementsAre("in a@b.ru", "now a@b.ru", "out a@b.ru", "now ", "now "));
}

// Text after the first colon belongs to the id, so "Google:a:b" gives "a:b". Without a colon the
// whole text is the id and the provider is empty, so "42" is written back as ":42".
TEST(UserAuthProfile, SplitsAtTheFirstColonOnly) {
    EXPECT_EQ(UserAuthProfile::Parse("Google:a:b").GetId(), "a:b");
    EXPECT_EQ(UserAuthProfile::Parse("42").FormatWithProvider(), ":42");
}

} // namespace
} // namespace Ruridid
