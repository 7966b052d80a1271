/*
 * Plays two catching games through simulated taps and checks which events a catch, a miss or an
 * ill-timed contact sends. A test enters a scene, waits for a unit whose animator is in "Prepare",
 * steers towards or away from it, then waits for the animator state that marks the outcome. Some
 * tests also call the unit's sensor methods directly, to show that a contact before the fall or
 * after the outcome changes nothing. Events gather in one list in order of arrival, so comparing
 * the whole list also catches extra ones.
 */
#include "engine/physics/Body.h"
#include "engine/text/Text.h"
#include "minigames/MinigameFixture.h"
#include "minigames/framework/falling/ContentUnitFallLifeCycle.h"
#include "minigames/framework/falling/FallingUnitsController.h"
#include "minigames/framework/queue/ContentQueueScenario.h"
#include "minigames/framework/speaker/TaskSpeaker.h"

namespace Ruridid {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Catching : public MinigameFixture {
protected:
    // Subscribes after the scene is entered, so anything sent while entering stays out of
    // `events`.
    void Begin(const std::string& scene, const std::string& database) {
        EnterScene(scene, Lesson({"м"}, database));
        Record<SuccessArgs>("success");
        Record<MistakeArgs>("mistake");
    }

    template <class TEvent>
    void Record(std::string name) {
        // The name is captured by copy because the handler outlives this call.
        Bus().Subscribe<TEvent>(Bind(this, [this, name] { events.push_back(name); }));
    }

    // If the state does not come, the failure prints its name and the test goes on, since
    // EXPECT_TRUE is not fatal.
    void WaitForState(const Component& unit, std::string_view state) {
        EXPECT_TRUE(app.RunUntil([&] { return unit.Object().Get<Animator>().GetCurrentStateName() == state; }))
            << state;
    }

    /// The next unit that is about to fall.
    template <class TUnit>
    TUnit& Stirring() {
        Ref<TUnit> found;
        app.RunUntil([&] {
            // The search is part of the wait, so the run ends on the first check that finds a unit
            // in "Prepare". There is no break: of several such units the last in the list is
            // taken.
            for (TUnit* unit : app.Object("Spawner").FindAllInChildren<TUnit>())
                if (unit->Object().template Get<Animator>().GetCurrentStateName() == "Prepare")
                    found = unit;
            return bool(found);
        });
        return *found;
    }

    // Takes a world x and taps the screen point that shows it, at a fixed height of -3.
    void Steer(float x) { Tap(Vec2(View::Current().WorldToScreen({x, -3, 0}))); }
    void SteerUnder(const Component& unit) { Steer(unit.Object().Position().x); }
    // Picks the opposite side: a unit at x = 2 sends the tap to -5, one at -1 or 0 sends it to 5.
    void SteerAwayFrom(const Component& unit) { Steer(unit.Object().Position().x > 0 ? -5 : 5); }

    ContentUnitFallLifeCycle& NextAcorn(bool correct) {
        while (true) {
            auto& acorn = Stirring<ContentUnitFallLifeCycle>();
            if (acorn.args.answer->IsCorrect() == correct)
                return acorn;
            SteerAwayFrom(acorn);
            // Lets the unwanted unit finish its fall first. Otherwise the next search could find
            // the same one, still in "Prepare".
            WaitForState(acorn, "Fallen");
        }
    }

    std::vector<std::string> events;
};

TEST_F(Catching, ARightUnitStaysInTheBasketAndEndsTheRound) {
    Begin("squirrels", "SimilarLetters");
    Record<CompleteRoundArgs>("round");
    auto& acorn = NextAcorn(true);
    EXPECT_EQ(app.Get<Text>("Wanted").GetText(), "м");
    SteerUnder(acorn);
    WaitForState(acorn, "Caught");
    EXPECT_FALSE(acorn.args.spawnPoint->isBusy);
    // The unit is already in the basket; this second leaves time for the round to end and the unit
    // to settle in the heap.
    app.Run(1);
    EXPECT_THAT(events, ElementsAre("success", "round"));
    EXPECT_TRUE(acorn.Object().IsWithin(app.Object("Heap")));
    EXPECT_THAT(acorn.Object().LocalPosition(), IsAt(0, 0));
}

TEST_F(Catching, AWrongUnitIsOneMistakeAndFallsOnToTheGround) {
    Begin("squirrels", "SimilarLetters");
    auto& acorn = NextAcorn(false);
    SteerUnder(acorn);
    WaitForState(acorn, "Fail");
    // A second contact while the unit is failing. The single "mistake" expected at the end shows
    // that it does not count.
    acorn.EnterCatchSensor({The<UnitsCatcherPlaces>()});
    WaitForState(acorn, "Hide");
    EXPECT_FLOAT_EQ(acorn.Object().Position().y, app.Object("Field/Ground").Position().y);
    EXPECT_TRUE(app.RunUntil([&] { return !acorn.Object().IsActive(); }, 1));
    EXPECT_THAT(events, ElementsAre("mistake"));
}

TEST_F(Catching, AQueuedUnitCannotBeCaughtBeforeOrAfterItsFall) {
    Begin("squirrels", "SimilarLetters");
    auto& acorn = NextAcorn(true);
    SteerAwayFrom(acorn);
    // The unit was only just found in "Prepare", so this contact precedes its fall, and the one
    // below follows "Fallen". Though it is a right answer, neither contact may send an event or
    // put it in the heap.
    acorn.EnterCatchSensor({The<UnitsCatcherPlaces>()});
    WaitForState(acorn, "Fallen");
    acorn.EnterCatchSensor({The<UnitsCatcherPlaces>()});
    EXPECT_TRUE(app.RunUntil([&] { return !acorn.Object().IsActive(); }, 2));
    EXPECT_FALSE(acorn.Object().IsWithin(app.Object("Heap")));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Catching, TheHintBeforeTheStartShowsToABeginnerAndStoresNothing) {
    Begin("squirrels", "SimilarLetters");
    // Recorded so that the empty list below also proves that the finger drags before the start is
    // announced.
    Record<StartMinigameArgs>("start");
    const auto& finger = The<VirtualFingerController>();
    EXPECT_TRUE(app.RunUntil([&] { return finger.GetState() == VirtualFingerState::Drag; }));
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(Progress().FindGame(""), nullptr);
    // One tap does two things: it puts the finger away and moves the catcher, which stands at x =
    // -5.4 a second later although the tap was at -8.5.
    Steer(-8.5f);
    app.Run(1);
    EXPECT_EQ(finger.GetState(), VirtualFingerState::None);
    EXPECT_THAT(app.Object("Catcher").Position(), IsAt(-5.4, -2.45));
}

TEST_F(Catching, ALostUnitCannotBeCaughtNorACaughtOneLost) {
    Begin("starfalls", "Letters");
    // Turns the event's flag into a word in the shared list, so its order relative to "success" is
    // checked too.
    Bus().Subscribe<FallingUnitCaughtBusEvent>(Bind(
        this, [this](const FallingUnitCaughtBusEvent& event) { events.push_back(event.caught ? "caught" : "lost"); }));

    auto& missed = Stirring<FallingUnit>();
    SteerAwayFrom(missed);
    WaitForState(missed, "Fail");
    missed.EnterCatchSensor({The<UnitsCatcherPlaces>()});
    missed.EnterBottomZone();

    auto& star = Stirring<FallingUnit>();
    SteerUnder(star);
    WaitForState(star, "Caught");
    // Both contacts come after the catch, just as the two above came after the loss. Each unit
    // still reports one outcome, and a single loss brings no "mistake".
    star.EnterBottomZone();
    star.EnterCatchSensor({The<UnitsCatcherPlaces>()});
    app.Run(2);
    EXPECT_THAT(events, ElementsAre("lost", "caught", "success"));
    EXPECT_TRUE(star.Object().IsActive());
}

TEST_F(Catching, TheReminderAfterThreeMissesIsSaidToItsEndBeforeTheNextUnitNamesItself) {
    Begin("starfalls", "Letters");
    VoiceLog voices;
    for (int miss = 0; miss < 3; ++miss) {
        auto& star = Stirring<FallingUnit>();
        SteerAwayFrom(star);
        WaitForState(star, "Fail");
    }
    ASSERT_TRUE(app.RunUntil([&] { return Said("short-task"); }));
    // The next unit has to appear before the last line spoken can be its name; the second that
    // follows gives it time to speak.
    Stirring<FallingUnit>();
    app.Run(1);
    EXPECT_NE(spoken.back(), "short-task") << "the next unit has said its name";
    EXPECT_THAT(voices.cutLines, IsEmpty());
}

TEST_F(Catching, OnlyThreeMissesInARowAreAMistakeAndEachStartsTheRoundAgain) {
    Begin("starfalls", "Letters");
    std::vector<int> rounds;
    Bus().Subscribe<StartRoundArgs>(
        Bind(this, [&](const StartRoundArgs& event) { rounds.push_back(event.roundIndex); }));
    // The catch breaks the first run of misses, so two misses, a catch and three misses give one
    // success and one mistake. Round indices are 0 at the start, 0 and 0 after the two misses, 1
    // after the catch, then 1 after each of the three misses: seven starts in all.
    for (bool catches : {false, false, true, false, false, false}) {
        auto& star = Stirring<FallingUnit>();
        catches ? SteerUnder(star) : SteerAwayFrom(star);
        WaitForState(star, catches ? "Caught" : "Fail");
    }
    // Waits for one more unit, so that the start following the last miss is in `rounds` before the
    // check.
    Stirring<FallingUnit>();
    EXPECT_THAT(events, ElementsAre("success", "mistake"));
    EXPECT_THAT(rounds, ElementsAre(0, 0, 0, 1, 1, 1, 1));
}

} // namespace
} // namespace Ruridid
