/*
 * Boots the whole app on a catalogue written by the test and offers helpers to open the map, store
 * progress and press buttons. The constructor only registers types; Start provides the tables,
 * launches the app and prepares the player, so it comes before any helper that resolves a service.
 * Arrive then opens the map through the scene switcher. Complete and Pass write to the saved
 * progress directly, without playing a game.
 */
#pragma once

#include "app/Features.h"
#include "app/Launch.h"
#include "data/user/UserDateTime.h"
#include "data/user/UserProfile.h"
#include "data/user/UserProgress.h"
#include "engine/scene/Container.h"
#include "engine/ui/Button.h"
#include "map/lessons/RuntimeTrainers.h"
#include "map/menu/GameMapNavigation.h"
#include "shell/dialogs/DialogBehaviour.h"
#include "shell/events/EventBus.h"
#include "shell/scenes/ScenesLoader.h"
#include "shell/scenes/ScenesSwitcher.h"
#include "support/TestApp.h"

namespace Ruridid {

// A lesson's number is its place in the list, not a field. {1} means day 1 with four games.
struct TestLesson {
    int day;
    int games = 4;
};

/// The whole app with a small catalogue, for a child who has had the introduction. Lessons are "L1", "L2"... and
/// their games "L1-1", "L1-2"...; free play has "a", "b" and the unfinished "dev", of three stars each.
class MapFixture : public testing::Test, public Tracked {
protected:
    explicit MapFixture(const std::function<void(Registry&)>& more = {})
        : app([&](Registry& registry) {
              RegisterFeatures(registry);
              if (more)
                  more(registry);
          }) {}

    void Start(const std::vector<TestLesson>& course = {{1}, {1}, {2}}) {
        std::string lessons = "TrainerId,Day,Title,Preview\n";
        std::string games = "TrainerId,Order,GameId,Letters,Category,Minigame,Database\n";
        // Numbers count from 1. The default course gives the rows "L1,1,1,cat", "L2,1,2,cat" and
        // "L3,2,3,cat", and games "L1-1" to "L1-4" for the first lesson.
        for (int number = 1; const TestLesson& lesson : course) {
            lessons += Format("L{0},{1},{0},cat\n", number, lesson.day);
            for (int game = 1; game <= lesson.games; ++game)
                games += Format("L{0},{1},L{0}-{1},А У М,Letters,A,Letters\n", number, game);
            ++number;
        }
        // The tables are provided before the launch, so that the app starts with this catalogue.
        Assets::Current().Provide("tables/games/lessons.csv", lessons);
        Assets::Current().Provide("tables/games/lesson-games.csv", games);
        Assets::Current().Provide("tables/games/games.csv",
                                  "ID,Status,Category,Title,Scene,Preview,StarsLimit,Minigame,Database,ContentIndex,"
                                  "DevStatus\n"
                                  "a,,Letters,А,transportation,transportation,3,A,Letters,a,Complete\n"
                                  "b,,Letters,Б,transportation,transportation,3,B,Letters,b,Complete\n"
                                  "dev,New,Words,В,nowhere,nothing,3,C,Words,dev,Dev\n");
        Launch("empty");
        WaitForSwitch();
        // The profile and the tutorials wait for the switch, since their services come from the
        // container of the scene it brings.
        Service<UserProfileConfig>().UpdateUserProfile(UserGender::Male, {5, 6});
        for (const char* id : {"FirstRun", "GameFlow", "FirstReward", "FirstSkin"})
            Progress().CompleteTutorial(id);
    }

    void Arrive(std::string path = {}, std::string gameId = {}) {
        // Empty arguments open the map without asking for a page or a game.
        Service<ScenesSwitcher>().LoadGameMap({std::move(path), std::move(gameId)});
        WaitForSwitch();
    }

    void WaitForSwitch() {
        // The step lets a switch that was just requested get under way, so that the check below
        // does not pass too early.
        app.Step();
        ASSERT_TRUE(app.RunUntil([] { return !World::Current().Find<ScenesLoader>()->IsSwitching(); }));
    }

    /// Stores a completion that the map has yet to show in the lesson. No stars are left to fly.
    void Complete(const std::string& gameId, int quality = 3) {
        // The game's id also serves as its content index, and the time comes from the app's own
        // date service rather than from the system clock directly.
        Progress().CompleteGame(gameId, MinigameCompleteQuality(quality), ContentIndex(gameId),
                                Service<DateTimeService>().GetTime());
        Progress().ApplyStars();
    }

    /// Stores the first games of a lesson as completed and shown.
    void Pass(const std::string& lessonId, int games = 4, int quality = 3) {
        // Counts from 1, so Pass("L1", 2) stores "L1-1" and "L1-2". The count is not checked
        // against the size of the lesson.
        for (int game = 1; game <= games; ++game) {
            Complete(Format("{0}-{1}", lessonId, game), quality);
            // Applying the record is what sets this apart from Complete, which leaves the map
            // something to show.
            Record(Format("{0}-{1}", lessonId, game)).Apply();
        }
        Progress().Save();
    }

    template <class T>
    T& Service() const {
        return World::Current().SceneRoot().GetContainer().Resolve<T>();
    }

    template <class T>
    T& The() const {
        // Includes inactive objects, so closed dialogs and hidden pages can be reached.
        return *Ref(World::Current().SceneRoot().FindInChildren<T>(Inactive::Include));
    }

    /// Counts the events of that type on the present map's bus.
    template <class TEvent>
    std::shared_ptr<int> Count() {
        // Shared between the handler and the caller, so the counter lives as long as either still
        // holds it.
        auto count = std::make_shared<int>();
        Service<EventBus>().Subscribe<TEvent>(Bind(this, [count] { ++*count; }));
        return count;
    }

    SceneObject& Within(std::string_view parent, std::string_view name) const {
        return *Ref(app.Object(parent).FindDescendant(name));
    }
    // Goes straight to the button without a touch at its position, so this does not test whether
    // something covers it.
    void Click(std::string_view button) const { app.Get<Button>(button).Click(); }
    void Answer(std::string_view dialog, std::string_view button) {
        Within(dialog, button).Get<Button>().Click();
        // Gives the dialog half a second to react; tests that add up waiting times have to count
        // it.
        app.Run(0.5f);
    }
    bool IsShowing(std::string_view dialog) const { return app.Get<DialogBase>(dialog).IsShowing(); }
    std::string Path() const { return The<GameMapNavigation>().GetCurrentPath(); }
    RuntimeTrainers& Course() const { return Service<RuntimeTrainers>(); }
    UserProgressConfig& Progress() const { return Service<UserProgressConfig>(); }
    GameProgress& Record(const std::string& gameId) const { return Progress().GetUserData().GetOrAddGame(gameId); }

    TestApp app;
};

} // namespace Ruridid
