/*
 * Plays the sync of progress between two devices and a cloud store, with a local server standing
 * for the store and another for the provider's user info. It goes from failed sign-ins to a first
 * upload, then lets each device in turn choose between its own copy and the cloud's. After that
 * PlayFaultyStore breaks the store in several ways, and signing out ends the play. The steps build
 * on each other: the star count taken after the first lesson game is what nearly every later check
 * compares with.
 */
#include "data/storage/UserFilesConfig.h"
#include "data/user/UserAuthInfo.h"
#include "data/user/UserProgress.h"
#include "map/scenario/GameMapScenario.h"
#include "play/steps/Map.h"
#include "play/steps/Parents.h"
#include "services/auth/TovuAuthDialog.h"
#include "support/LoopbackServer.h"

namespace Ruridid::Play {
namespace {

using namespace std::chrono_literals;

// The same id is in the answers of both providers below, so either sign-in leads to the same copy
// in the store.
constexpr const char* kAccount = "4217";
constexpr const char* kGoogle = "Provider1";
constexpr const char* kYandex = "Provider2";

bool IsSignedIn() {
    return Configs::Load<UserAuthInfoConfig>("config/user-auth-info").GetInfo().IsAuthorized();
}

void OpenProviders(Player& player) {
    OpenSettings(player);
    TapEagerly(player, "SignInButton");
    player.Wait(0.5f);
    // The half second leaves time for a second dialog to appear, which would make the count wrong.
    player.Expect(player.All<TovuAuthDialog>().size() == 1, "one choice of providers");
}

void SignIn(Player& player, std::string_view provider) {
    // A clumsy player first backs out of the choice with Escape and has to close the failure
    // message before trying again.
    if (player.IsClumsy()) {
        OpenProviders(player);
        player.PressKey(Key::Escape);
        AnswerMessage(player, "FailMessage", "Не получилось");
    }
    OpenProviders(player);
    player.Shot("providers");
    TapEagerly(player, provider);
}

/// Starts the app and lets the map go through its arrival, which must need no answer.
void ArriveUnasked(Player& player) {
    player.Launch({}, 1h);
    player.WaitForScene("game-map");
    player.WaitUntil("the arrival to end", [&] { return player.The<GameMapScenario>().IsFinished(); }, 20);
}

// Expects a signed-in device that agrees with the cloud. It leaves the last damaged copy in the
// store, so the steps that need a good copy have to come before it.
void PlayFaultyStore(Player& player, LoopbackCloudStore& store, const std::string& settings, int stars) {
    const size_t asked = store.Server().Requests().size();
    // Only the store's address is swapped for a closed one. The unchanged request count then shows
    // that nothing reached the real loopback store.
    player.UseSettings(ReplaceAll(settings, store.Server().Url(), LoopbackServer::ClosedUrl()));
    ArriveUnasked(player);
    player.Expect(Stars(player) == stars && store.Server().Requests().size() == asked,
                  "a store that is down to change nothing");
    player.UseSettings(settings);

    // One reply is an error status, the other a page that is not the JSON a store would send.
    for (const LoopbackServer::Reply& reply : {LoopbackServer::Reply{.status = 503}, {"<html>Hello</html>"}}) {
        store.SetFailure(reply);
        ArriveUnasked(player);
        player.Expect(Stars(player) == stars, "a failing store to change nothing");
    }

    // ArriveUnasked would not do here, because the arrival cannot finish while the store holds
    // back its reply. Opening the settings shows that the map still responds, and the new request
    // shows that the store was really being asked.
    store.SetFailure(LoopbackServer::Reply{.stall = true});
    player.Launch({}, 1h);
    player.WaitForScene("game-map");
    const size_t requests = store.Server().Requests().size();
    OpenSettings(player);
    player.Expect(store.Server().Requests().size() > requests && !player.The<GameMapScenario>().IsFinished(),
                  "the map to answer while the store does not");
    // The store has to answer again, or the damaged copies below would never be delivered.
    store.SetFailure({});

    // The first copy cannot be decoded at all; the second decodes well but has no UserProgress
    // file.
    DumpModel lacking = DumpModel::FromEncryptedString(store.Value(kAccount));
    std::erase_if(lacking.files, [](const DumpFile& file) { return file.key == "UserProgress"; });
    for (const std::string& damaged : {std::string("garbage"), lacking.ToEncryptedString()}) {
        store.SetValue(kAccount, damaged);
        player.Launch({}, 1h);
        player.WaitForScene("game-map");
        AnswerMessage(player, "FailMessage", "Копия повреждена");
        SettleOnMap(player);
        // The store must still hold the damaged copy too, which shows that the device did not
        // upload over it.
        player.Expect(Stars(player) == stars && store.Value(kAccount) == damaged, "a damaged copy to change nothing");
    }
}

void PlayCloudSync(Player& player) {
    LoopbackCloudStore store;
    const LoopbackServer userInfo([](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
        // The token printed by the echo command is a&b, so it must arrive escaped as a%26b. Sent
        // as it is, the ampersand would end the parameter, and the reply would be 401.
        if (request.target != "/info?oauth_token=a%26b")
            return {.status = 401};
        return {R"({"id":"4217","default_email":"mama@example.org"})"};
    });

    LaunchToMap(player);
    SignIn(player, kGoogle);
    // Says what is wrong, since trying again cannot help.
    AnswerMessage(player, "FailMessage", "Вход не настроен");
    player.Expect(!IsSignedIn(), "no sign-in without a program for it");

    const std::string settings =
        Format("cloud.url: {0}\ncloud.appId: {1}\ncloud.appSecret: {2}\nsignIn.yandexHost: {3}\n", store.Server().Url(),
               LoopbackCloudStore::kAppId, LoopbackCloudStore::kAppSecret, userInfo.Url()) +
        "signIn.yandex: [echo, a&b]\n";
    // This answer has an id and a token but no e-mail, so the sign-in through Google is to be
    // refused while the one through Yandex works.
    player.UseSettings(settings + R"(signIn.google: [echo, '{"id":"4217","token":"t"}'])");
    LaunchToMap(player);
    PlayLessonGame(player, NextLessonGame(player));
    SettleOnMap(player);
    const int stars = Stars(player);
    player.Expect(stars > 0, "the game to give stars");
    SignIn(player, kGoogle);
    AnswerMessage(player, "FailMessage", "Не получилось");
    player.Expect(!IsSignedIn(), "no sign-in for an account without an e-mail");
    SignIn(player, kYandex);
    ExpectMapReload(player, [&] { AnswerMessage(player, "SuccessMessage", "Вы вошли!"); });
    SettleOnMap(player);
    player.Expect(!store.Value(kAccount).empty(), "the progress to be uploaded");

    player.UseDevice("second");
    const std::string withEmail = settings + R"(signIn.google: [echo, '{"id":"4217","email":"mama@example.org"}'])";
    player.UseSettings(withEmail);
    LaunchToMap(player, 1h);
    SignIn(player, kGoogle);
    AnswerMessage(player, "SuccessMessage", "Вы вошли!");
    WaitForDialog(player, "ChooseSave", "choice");
    // The new device has no stars yet. The word after the number is part of the match, so 3 stars
    // cannot pass for 30.
    player.Expect(TextOf(player, "LocalSave/Stars/Count").starts_with("0 из ") &&
                      TextOf(player, "RemoteSave/Stars/Count").starts_with(Format("{0} из ", stars)),
                  "each card to show its own stars");
    ExpectMapReload(player, [&] { TapEagerly(player, "RemoteSave/Keep"); });
    SettleOnMap(player);
    player.Expect(Stars(player) == stars, "the second device to show the first one's stars");

    // The bonus star makes the second device's data differ from the first one's, so the first
    // device is asked to choose when it starts.
    player.Service<UserProgressConfig>().AddBonusStars(1);
    ArriveUnasked(player);
    player.UseDevice("");
    player.Launch({}, 1h);
    player.WaitForScene("game-map");
    WaitForDialog(player, "ChooseSave");
    // Read before the tap, as keeping the local copy overwrites what the store holds.
    const std::string newer = store.Value(kAccount);
    TapEagerly(player, "LocalSave/Keep");
    SettleOnMap(player);
    player.Expect(Stars(player) == stars && store.Value(kAccount) != newer, "the kept copy to replace the cloud's");

    player.UseDevice("second");
    player.Launch({}, 1h);
    player.WaitForScene("game-map");
    WaitForDialog(player, "ChooseSave");
    // Taken before the tap, so that it refers to the old map and turns false when that map is
    // gone. The second device gives up its bonus star here.
    const Ref<SceneObject> map = World::Current().SceneRoot();
    player.Tap("RemoteSave/Keep");
    player.WaitUntil("the map to be loaded again", [&] { return !map; });
    SettleOnMap(player);
    player.Expect(Stars(player) == stars, "the last writer to win");

    player.UseDevice("");
    PlayFaultyStore(player, store, withEmail, stars);

    OpenSettings(player);
    player.Shot("signed-in");
    player.Tap("AccountButton");
    WaitForDialog(player, "AccountPopup", "account");
    player.Expect(TextOf(player, "AccountPopup/Email") == "mama@example.org", "the account's address");
    player.Tap("SignOut");
    // Cancel leaves the account popup open, so SignOut can be tapped again without going back
    // through the settings.
    AnswerMessage(player, "SadDialog", "Выйти?", "Cancel");
    player.Expect(IsSignedIn() && IsDialogShowing(player, "AccountPopup"), "a refusal to keep the parent signed in");
    player.Tap("SignOut");
    ExpectMapReload(player, [&] { AnswerMessage(player, "SadDialog", "Выйти?"); });
    player.Expect(!IsSignedIn() && Stars(player) == stars, "signing out to keep the progress");
}

const Listed kCloudSync("cloud-sync", PlayCloudSync);

} // namespace
} // namespace Ruridid::Play
