/*
 * Drives scene switches frame by frame in a test app and checks what they leave behind: which
 * scenario loads and runs, which errors are reported, and whether dialogs, sounds, locks and
 * notices end as they should. The runners defined here write a line on loading and another on
 * running into a journal kept by the app, and the tests drain it so that an expectation sees only
 * the lines since the last drain. Scenes are YAML texts that must be provided before they are
 * opened. A test usually opens a scene, settles, acts, and then steps or settles again before it
 * checks.
 */
#include "app/Features.h"
#include "app/Launch.h"
#include "data/storage/StorageNotice.h"
#include "data/storage/TovuStorage.h"
#include "data/user/UserDebug.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Errors.h"
#include "engine/input/Raycaster.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Container.h"
#include "engine/text/Text.h"
#include "shell/InteractionLock.h"
#include "shell/dialogs/DialogsBlackout.h"
#include "shell/dialogs/OkCancelAudioDialog.h"
#include "shell/dialogs/Toast.h"
#include "shell/scenes/ScenesLoader.h"
#include "shell/scenes/ScenesSwitcher.h"
#include "support/TestApp.h"
#include "support/Touch.h"

#include <gmock/gmock.h>

namespace Ruridid {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Held by the app and not by a scene, so its lines outlast the scene whose runner wrote them.
struct Journal {
    std::vector<std::string> lines;
};

// One template serves both argument types: the fixture registers it as NotingMap for the map and
// as NotingGame for minigames. TArgs must offer GetGameId().
template <class TArgs>
struct NotingRunner : Component, IScenarioRunner<TArgs> {
    Promise<> LoadAsync(TArgs args) override {
        // Thrown before the journal is touched, so a failed load leaves no line of its own.
        if (fails)
            throw ContentError("no content");
        // The time scale shows when loading happens: the tests expect 0 here, with time stopped,
        // and 1 in RunScenario. An empty game id leaves two spaces, as in "load  at 0".
        App::Current().Get<Journal>().lines.push_back(Format("load {0} at {1}", args.GetGameId(), Time::Scale()));
        co_return;
    }
    void RunScenario() override {
        App::Current().Get<Journal>().lines.push_back(Format("run {0} at {1}", Object().Name(), Time::Scale()));
    }

    // A scene's YAML sets this by name, as in "NotingGame: {fails: true}", so it has to stay in
    // the description below.
    bool fails = false;

    BOOST_DESCRIBE_CLASS(NotingRunner, (Component), (fails), (), ())
};

class SceneSwitchTest : public testing::Test {
protected:
    // Members are built before the constructor's body runs, so the app already exists here
    // although it is declared at the end of the class.
    SceneSwitchTest() {
        Provide("game-map", "NotingMap: {}");
        // The names Question and Toast are what the tests look the dialogs up by.
        Provide("game", R"(
use: templates/scene
NotingGame: {}
children:
  Dialogs:
    use: templates/dialogs/layer
    children:
      Question: {use: templates/dialogs/question, message: {_audio: voice/start/hello}}
      Toast: {use: templates/dialogs/toast})");
        Launch("empty");
        Settle();
    }

    void Provide(const std::string& scene, std::string yaml) {
        Assets::Current().Provide("scenes/" + scene + ".yaml", std::move(yaml));
    }
    void Open(const std::string& scene, std::string id = "id") {
        World::Current().Find<ScenesSwitcher>()->LoadMiniGame(scene, {std::move(id), "", "", {}, {}, {}, {}});
    }
    // An exit code also ends the wait, because a failed map ends the app. The assertion returns
    // from this helper only; the calling test goes on after a failure.
    void Settle() {
        ASSERT_TRUE(
            app.RunUntil([&] { return !World::Current().Find<ScenesLoader>()->IsSwitching() || app->ExitCode(); }));
    }
    // Reading empties the journal, so two calls in a row give the lines and then nothing.
    std::vector<std::string> TakeJournal() { return std::exchange(app->Get<Journal>().lines, {}); }

    TestApp app{[](Registry& registry) {
        RegisterFeatures(registry);
        registry.AddAs<NotingRunner<RunGameMapArgs>>("NotingMap");
        registry.AddAs<NotingRunner<RunMinigameArgs>>("NotingGame");
    }};
};

TEST_F(SceneSwitchTest, ANewSwitchTakesOverAtAnyMoment) {
    // Overtakes the map's switch after 0, 3, 6 and so on up to 69 frames, to meet it in its
    // different stages.
    for (int frames = 0; frames < 70; frames += 3) {
        World::Current().Find<ScenesSwitcher>()->LoadGameMap({});
        app.Step(frames);
        // Drops what the map's switch wrote before it was overtaken. From here on a line of the
        // map would be an error, and the exact match below would catch it.
        TakeJournal();
        Open("game", "second");
        Settle();
        EXPECT_THAT(TakeJournal(), ElementsAre("load second at 0", "run game at 1")) << "after frames: " << frames;
    }
}

TEST_F(SceneSwitchTest, NothingOfAnOpenDialogAVoiceOrALockOutlivesTheScene) {
    // From the dialog's first frame, through its voice, to well into the switch that replaces it.
    for (int frames = 0; frames < 60; frames += 6) {
        Open("game");
        Settle();
        app.Get<OkCancelAudioDialog>("Question").ShowDialog().Forget();
        // Stays in scope past the checks below, so the raycaster cannot be enabled again merely
        // because this handle ended. The switch itself has to undo the lock.
        const Disposable lock = app.Object(".").GetContainer().Resolve<InteractionLock>().LockInteraction();
        EXPECT_FALSE(app.Get<PhysicsRaycaster>("Camera").IsEnabled());
        EXPECT_FALSE(AudioMixer::Current().Playing().empty());

        // Both moments move together: in the round of 54 the dialog gets 27 frames, and the switch
        // that replaces it gets 54 before another one overtakes it.
        app.Step(frames / 2);
        Open("game");
        app.Step(frames);
        Open("game");
        Settle();
        EXPECT_TRUE(AudioMixer::Current().Playing().empty()) << "after frames: " << frames;
        EXPECT_TRUE(app.Get<PhysicsRaycaster>("Camera").IsEnabled()) << "after frames: " << frames;
        EXPECT_EQ(app->Get<Flows>().Count(), 0u) << "after frames: " << frames;
        EXPECT_THAT(app.TakeErrors(), ElementsAre()) << "after frames: " << frames;
    }
}

TEST_F(SceneSwitchTest, TheStartSceneOpensTheMapAfterItsWaitsAndReportsItsEvents) {
    // The tilde is YAML's null: the second scene lacks these two objects and must still wait,
    // report and move on like the first.
    Provide("start-bare", "use: scenes/start\nHeadphonesController: {_buildText: ~, _buildInfo: ~}");
    for (const char* scene : {"start", "start-bare"}) {
        World::Current().Find<ScenesLoader>()->LoadScene(scene);
        Settle();
        TakeJournal();
        // 4.9 seconds and then 0.2 more put the start of the switch between 4.9 and 5.1 seconds.
        app.Run(4.9f);
        EXPECT_FALSE(World::Current().Find<ScenesLoader>()->IsSwitching()) << scene;
        app.Run(0.2f);
        EXPECT_TRUE(World::Current().Find<ScenesLoader>()->IsSwitching()) << scene;
        Settle();
        EXPECT_THAT(TakeJournal(), ElementsAre("load  at 0", "run game-map at 1")) << scene;
    }
    // Twice means once for each of the two scenes, as they share one app and one log.
    EXPECT_THAT(app.log, testing::Contains("_bootstrapService finish WaitInitialize").Times(2));
    const std::string events = Files::Read(Folders::Current().Data() / "analytics.jsonl");
    EXPECT_THAT(Split(Trim(events), '\n'),
                testing::AllOf(testing::Contains(HasSubstr(R"("event":"FirstLaunch")")).Times(2),
                               testing::Contains(HasSubstr(R"("event":"HeadPhonesSceneComplete")")).Times(2)));
}

TEST_F(SceneSwitchTest, AFailedSwitchGoesToTheMapAndAFailedMapEndsTheApp) {
    Provide("empty-handed", "NotingGame: {fails: true}");
    // The first scene has no YAML at all, while the second is found but its runner throws. Both
    // must end in one error that names the scene, though the runner's own message does not.
    for (const char* scene : {"absent", "empty-handed"}) {
        Open(scene);
        Settle();
        EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr(scene)));
        EXPECT_THAT(TakeJournal(), ElementsAre("load  at 0", "run game-map at 1"));
    }
    // Replaces the working map, so the fallback from the absent scene fails too and there is
    // nowhere left to go.
    Provide("game-map", "Broken: {}");
    Open("absent");
    Settle();
    EXPECT_THAT(app.TakeErrors(), testing::Contains(HasSubstr("game-map.yaml:1")));
    EXPECT_EQ(app->ExitCode(), 1);
}

TEST_F(SceneSwitchTest, AnOvertakenDialogLetsGoOfTheBlackout) {
    Open("game");
    Settle();
    // With game time stopped, the dialog still has to open, change its message and close.
    Time::SetScale(0);
    std::vector<bool> changes;
    app.Get<DialogsBlackout>("Blackout").visibleChanged += [&](auto args) { changes.push_back(args.isVisible); };
    auto& dialog = app.Get<OkCancelAudioDialog>("Question");
    // The declarators are evaluated from left to right, so the second call surely comes after the
    // first and takes the dialog over.
    const Promise<DialogResult> first = dialog.ShowDialog(), second = dialog.ShowDialog({"Title", "Again?", nullptr});
    app.Run(1);
    EXPECT_EQ(app.Get<Text>("Dialogs/Question/Panel/Message").GetText(), "Again?");
    Tap(app.Object("Cancel"));
    EXPECT_EQ(second.GetResult(), DialogResult::Cancel);
    // The overtaken call gets no answer: its promise stays pending even after the dialog is
    // closed.
    EXPECT_FALSE(first.IsCompleted());
    // Two calls but one appearance and one disappearance. A hold left over from the first call
    // would keep the final false from coming.
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(SceneSwitchTest, OfTwoQuickToastsTheSecondShows) {
    Open("game");
    Settle();
    auto& toast = app.Get<ToastMessageBehaviour>("Toast");
    toast.Show({"first", 1});
    // No frame passes between the two calls, so the second comes before the app has stepped with
    // the first.
    toast.Show({"second", 2});
    app.Run(0.5f);
    EXPECT_EQ(toast.Object().FindInChildren<Text>()->GetText(), "second");
}

/// A disk that takes nothing more.
struct FullStorage : DummyStorage {
    void Write(const std::string&, const std::string&) override { throw IoError("The disk is full"); }
    void WriteAll(const Entries&) override { throw IoError("The disk is full"); }
};

TEST_F(SceneSwitchTest, ASaveThatTheDiskRefusesIsToldToTheParentOnceOverEveryScene) {
    Open("game");
    Settle();
    // Swapped in only once the scene has settled, so the writes refused are those that follow.
    TovuStorage::OverrideStorage(StorageFactory<FullStorage>());
    auto& debug = Configs::Load<UserDebugConfig>("config/user-debug");
    debug.SwitchDebug();
    Open("game");
    // The notice is checked before the next Settle, so it has to be visible without waiting for
    // the switch to be confirmed as finished.
    app.Run(1);
    const SceneObject& notice = World::Current().Find<StorageNotice>()->Object();
    EXPECT_THAT(notice.FindInChildren<Text>()->GetText(), HasSubstr("нет места"));
    EXPECT_TRUE(notice.FindInChildren<Text>()->Object().IsActiveInHierarchy());
    Settle();
    // A second change while the disk is still full must not tell the parent again: the log below
    // holds the message once.
    debug.SwitchDebug();
    app.Run(10);
    EXPECT_THAT(app.log, testing::Contains(HasSubstr("Told the parent")).Times(1));
    // Data that could not be written stays listed as unsaved.
    EXPECT_FALSE(UnsavedModels::Current().IsEmpty());
}

TEST_F(SceneSwitchTest, AProgressBroughtBackFromItsCopyIsToldByTheCopysDay) {
    Open("game");
    Settle();
    const StorageNotice& notice = *World::Current().Find<StorageNotice>();
    // The present moment is passed in, so the expected texts do not depend on the clock of the
    // machine.
    const DateTime now(2026, 12, 31, 9, 30);
    const auto restored = [&](const DateTime& kept) { return notice.RestoredMessage(kept, now); };
    EXPECT_EQ(restored(DateTime(2026, 12, 31, 8, 5)),
              "Файл с успехами был повреждён. Успехи восстановлены на сегодня, 8:05.");
    // Calendar days count, not hours: 23:59 is less than ten hours before 9:30, yet it is already
    // yesterday and loses its time of day.
    EXPECT_EQ(restored(DateTime(2026, 12, 30, 23, 59)),
              "Файл с успехами был повреждён. Успехи восстановлены на вчера.");
    EXPECT_EQ(restored(DateTime(2026, 3, 8, 12, 0)), "Файл с успехами был повреждён. Успехи восстановлены на 8 марта.");
    // The year is added only when it differs from the present one; 8 March of the same year above
    // goes without it.
    EXPECT_EQ(restored(DateTime(2025, 12, 30, 12, 0)),
              "Файл с успехами был повреждён. Успехи восстановлены на 30 декабря 2025 года.");
}

} // namespace
} // namespace Ruridid
