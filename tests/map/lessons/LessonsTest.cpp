/*
 * Plays through the lessons page with small made-up courses and checks that the statuses, the
 * selected lesson, the game slots, the bars and the advice dialogs agree. A test starts a course,
 * writes progress for some games and then arrives on the map, often from the game just finished.
 * Such a game counts fully only after the panel has shown it, so many checks look at the state
 * before and after some seconds have run. Later tests send events over the bus to see which advice
 * opens.
 */
#include "map/MapFixture.h"

#include "data/catalogue/RewardsOrder.h"
#include "engine/platform/WallClock.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "map/MapEvents.h"
#include "map/lessons/CurrentTrainer.h"
#include "map/lessons/GameMessagesController.h"
#include "map/lessons/UISelectedTrainerController.h"
#include "map/lessons/UITrainerGameController.h"
#include "map/lessons/UITrainersController.h"
#include "shell/dialogs/DialogsBlackout.h"

namespace Ruridid {
namespace {

using namespace std::chrono_literals;
using enum UITrainerState;
using testing::ElementsAre;

class Lessons : public MapFixture {
protected:
    std::vector<UITrainerState> Statuses() const {
        std::vector<UITrainerState> statuses;
        for (const RuntimeTrainer& lesson : Course().Trainers())
            statuses.push_back(lesson.status);
        return statuses;
    }

    UISelectedTrainerController& Panel() const { return The<UISelectedTrainerController>(); }
    float Bar() const { return Within("SelectedLesson", "Path").Get<Slider>().GetValue(); }
    const std::string& TextOf(std::string_view parent, std::string_view name) const {
        return Within(parent, name).Get<Text>().GetText();
    }
    MiniGameState SlotState(std::string_view slot) const { return app.Get<MiniGameStateAnimator>(slot).GetState(); }
    void ArriveFrom(const std::string& gameId) { Arrive("Games/Trainer/Selected/" + gameId, gameId); }

    // The fixture has a method named Complete, which hides the enumerator of that name inside the
    // tests, so the status needs a name of its own.
    static constexpr UITrainerState kDone = UITrainerState::Complete;
};

TEST_F(Lessons, ALessonOfALaterDayOpensAtMidnightOnce) {
    Start();
    Pass("L1");
    Pass("L2");
    // The regex below leaves about 2 h 5 min 30 s until midnight and allows some ten seconds for
    // the arrival itself.
    WallClock::Current().Shift(9h + 54min + 30s);
    Arrive();
    EXPECT_THAT(Statuses(), ElementsAre(kDone, kDone, Timer));
    EXPECT_EQ(SlotState("Game1"), MiniGameState::Locked);
    EXPECT_THAT(TextOf("SelectedLesson", "Time"), testing::MatchesRegex("02:05:2[0-9]"));

    int unlocks = 0;
    The<CurrentTrainerTimerController>().unlock += Bind(this, [&] { ++unlocks; });
    // This stops less than half a minute before midnight, so nothing may open yet. The further
    // minute passes midnight, and the five frames after it would show a second unlock.
    WallClock::Current().Shift(2h + 5min);
    app.Step(2);
    EXPECT_EQ(unlocks, 0);
    WallClock::Current().Shift(1min);
    app.Step(5);
    EXPECT_EQ(unlocks, 1);
    EXPECT_THAT(Statuses(), ElementsAre(kDone, kDone, Current));
    EXPECT_EQ(SlotState("Game1"), MiniGameState::Current);
}

TEST_F(Lessons, AFinishedGameStaysCurrentUntilThePanelHasShownIt) {
    Start();
    Complete("L1-1", 2);
    ArriveFrom("L1-1");
    // Right after the arrival the finished game is still shown as the current one. The slots
    // change while the panel plays its progress.
    EXPECT_EQ(SlotState("Game1"), MiniGameState::Current);
    EXPECT_EQ(SlotState("Game2"), MiniGameState::Locked);

    app.Run(3);
    EXPECT_EQ(SlotState("Game1"), MiniGameState::Complete);
    EXPECT_EQ(SlotState("Game2"), MiniGameState::Current);
    EXPECT_GT(Bar(), 0);
    // Progress is loaded again, so the count that is checked is the one that was saved and not
    // just the one in memory.
    Progress().Load();
    EXPECT_EQ(Record("L1-1").GetCompleteCount(), ApplyInt(1));
}

TEST_F(Lessons, AFinishedLessonGivesWayToTheNextInEveryView) {
    Start();
    // Three of the four games are settled, so the arrival from the fourth is what finishes the
    // lesson.
    Pass("L1", 3);
    Complete("L1-4");
    ArriveFrom("L1-4");
    // The advice comes after the change to the next lesson, so waiting for it means that every
    // view has had its turn.
    ASSERT_TRUE(app.RunUntil([&] { return IsShowing("StarsAdvice"); }));
    EXPECT_EQ(Course().SelectedTrainerIndex(), 1);
    EXPECT_EQ(Panel().GetNextGameController()->GetGameId(), "L2-1");
    EXPECT_EQ(TextOf("LessonsButton", "Letter"), "2");
    const auto wagons = app.Object("Train").FindAllInChildren<UITrainerStateAnimator>();
    EXPECT_EQ(wagons.at(0)->GetState(), kDone);
    EXPECT_EQ(wagons.at(1)->GetState(), Current);
}

TEST_F(Lessons, TheLastLessonStaysCurrent) {
    Start({{1}, {1}});
    Pass("L1");
    Pass("L2", 3);
    Complete("L2-4", 1);
    ArriveFrom("L2-4");
    // The counter has to be in place before time runs, since a completion would be sent while the
    // panel shows its progress.
    const auto completions = Count<UITrainerCompleteBusEvent>();
    app.Run(6);
    // There is no lesson to move on to, so the last one stays current with its bar full, and its
    // last game remains the next one. The total bar shows 1 although the calculated total stays
    // below it.
    EXPECT_THAT(Statuses(), ElementsAre(kDone, Current));
    EXPECT_EQ(*completions, 0);
    EXPECT_EQ(Bar(), 1);
    EXPECT_LT(Course().CalcTotalProgress(), 1);
    EXPECT_EQ(app.Get<Slider>("TotalProgress").GetValue(), 1);
    EXPECT_EQ(Panel().GetNextGameController()->GetGameId(), "L2-4");
}

TEST_F(Lessons, AllStarsAreAnnouncedOnce) {
    Start();
    Pass("L1", 4, 2);
    for (const char* game : {"L1-1", "L1-2", "L1-3", "L1-4"})
        Complete(game);
    ArriveFrom("L1-4");
    app.Run(1);
    EXPECT_TRUE(IsShowing("StarsAdvice"));

    // Loading again keeps only what was saved. The same arrival then brings no advice, so the
    // announcement itself must have been stored.
    Progress().Load();
    ArriveFrom("L1-4");
    app.Run(1);
    EXPECT_FALSE(IsShowing("StarsAdvice"));
}

TEST_F(Lessons, TurningAwayDuringTheProgressLeavesTheOtherLessonAsItIs) {
    Start();
    Pass("L1", 3);
    Complete("L1-4");
    ArriveFrom("L1-4");
    // At 0.2 s the panel is still showing the progress. The four clicks then lead over the second
    // lesson, back to the first and on to the third, at index 2.
    app.Run(0.2f);
    for (const char* arrow : {"NextLesson", "PrevLesson", "NextLesson", "NextLesson"}) {
        Click(arrow);
        app.Step(4);
    }
    ASSERT_TRUE(app.RunUntil([&] { return IsShowing("StarsAdvice"); }));
    // The finished lesson must be settled although it is no longer on show, and the third lesson
    // must keep its own games, status and empty bar. The full alpha shows that no fade was left
    // halfway.
    EXPECT_THAT(Statuses(), ElementsAre(kDone, Current, Locked));
    EXPECT_EQ(Course().SelectedTrainerIndex(), 2);
    EXPECT_EQ(app.Get<UITrainerGameController>("Game1").GetGameId(), "L3-1");
    EXPECT_EQ(Within("SelectedLesson", "Status").Get<UITrainerStateAnimator>().GetState(), Locked);
    EXPECT_EQ(DrawState::Of(app.Object("Game1")).alpha, 1);
    EXPECT_EQ(Bar(), 0);
}

TEST_F(Lessons, WildStoredCountsAndDatesAreHarmless) {
    Start({{1}, {2}});
    Pass("L1");
    // The date is in the last hour of the year 9999, so reckoning a day onwards from it would go
    // past that year.
    const DateTime end(9999, 12, 31, 23);
    Record("L1-1").DebugSetStarsCount(INT_MIN / 4, end);
    Record("L1-2").DebugSetStarsCount(INT_MAX, end);
    Record("L1-3").DebugSetStarsCount(INT_MAX, end);
    Record("L1-4").DebugSetComplete(false, end);
    Record("L1-4").DebugSetComplete(true, end);
    Record("L1-4").Apply();
    RuntimeTrainers course(Service<GamesData>(), Progress().GetUserData());
    course.RefreshStatus(Service<DateTimeService>().GetTime());
    // A negative count and two of INT_MAX still give 9 stars in all, so single counts are limited
    // before they are added and the sum cannot overflow.
    EXPECT_EQ(course.Trainers()[0].GetStars(), 9);
    EXPECT_EQ(course.CurrentTrainer()->status, Timer);
}

// The parameter gives the number of games in each lesson, so an empty list is a course without
// lessons.
class OddCourses : public Lessons, public testing::WithParamInterface<std::vector<int>> {};

TEST_P(OddCourses, AreShownAsFarAsTheyCanBe) {
    std::vector<TestLesson> course;
    for (const int games : GetParam())
        course.push_back({1, games});
    Start(course);
    if (GetParam() == std::vector{7}) {
        // Five games are settled and the sixth is just finished, which puts the progress beyond
        // the usual four games.
        Pass("L1", 5);
        Complete("L1-6");
    }
    Arrive("Games/Trainer/Selected");
    app.Run(2);
    for (const char* button : {"NextLesson", "PrevLesson", "ToAllLessons", "TrainRight", "ToCurrentLesson"}) {
        Click(button);
        app.Run(0.5f);
    }
    // The result is not used. The call must simply get through when the lesson has no game or
    // there is no lesson at all.
    Panel().GetNextGameController();
    Service<EventBus>().Send(UITrainerCompleteBusEvent());
    app.Run(0.5f);

    EXPECT_TRUE(IsShowing("StarsAdvice"));
    for (const Slider* bar : app.Object("GamesPage").FindAllInChildren<Slider>(Inactive::Include))
        EXPECT_TRUE(std::isfinite(bar->GetValue())) << bar->Describe();
    const std::vector<std::string> errors = app.TakeErrors();
    // Only the empty course may be free of errors. For the others each message must be about a
    // wrong number of games, so a failure from the clicks above would show up here.
    EXPECT_EQ(errors.empty(), course.empty());
    EXPECT_THAT(errors, testing::Each(testing::MatchesRegex("L[12].games.Length = [027]. Should be 4")));
}

// The courses are one without lessons, one lesson without games, two lessons with 0 and 2 games,
// and one lesson with 7. In braces, the 0 is an element and not a size.
INSTANTIATE_TEST_SUITE_P(, OddCourses,
                         testing::Values(std::vector<int>{}, std::vector{0}, std::vector{0, 2}, std::vector{7}));

using Advice = Lessons;

TEST_F(Advice, ALaterGameOfTheOpenLessonIsOnlyExplained) {
    Start();
    Arrive("Games/Trainer/Selected");
    Within("Game3", "Locked").Get<Button>().Click();
    EXPECT_TRUE(IsShowing("ClosedGame"));
    Answer("ClosedGame", "Ok");

    // No lesson has this id, so the request must open nothing, as the blackout check shows after
    // the next click.
    Service<EventBus>().Send(UIClickLockedTrainerBusEvent{"unknown"});
    Click("NextLesson");
    app.Run(1);
    EXPECT_FALSE(The<DialogsBlackout>().IsVisible());
    // The lesson on show is a locked one. Accepting the advice leads back to the current lesson,
    // at index 0.
    Within("SelectedLesson", "Status").Get<Button>().Click();
    Answer("StarsAdvice", "Ok");
    EXPECT_EQ(Course().SelectedTrainerIndex(), 0);
}

TEST_F(Advice, ASecondRequestLeavesTheOpenDialogAlone) {
    Start();
    Arrive();
    auto& bus = Service<EventBus>();
    bus.Send(UITrainerCompleteBusEvent());
    app.Run(0.5f);
    // Two more requests arrive while a dialog is open. They must be dropped and not queued, so one
    // answer is enough to clear the blackout.
    bus.Send(UITrainerRewardAllStars());
    bus.Send(UIClickLockedTrainerBusEvent{"L1-3"});
    EXPECT_FALSE(IsShowing("ClosedGame"));
    Answer("StarsAdvice", "Ok");
    EXPECT_FALSE(app.Object("Dialogs").FindInChildren<DialogsBlackout>()->IsVisible());
    EXPECT_EQ(Path(), "Games/Trainer/Selected");
}

TEST_F(Advice, WhileALessonWaitsItFallsBackOnFreePlayThenRewardsThenGoodbye) {
    // The second lesson belongs to day 2, so once the first is passed no lesson can be played and
    // the advice has to turn to the free games.
    Start({{1}, {2}});
    Pass("L1");
    Arrive();
    const auto& messages = The<GameMessagesController>();
    EXPECT_EQ(messages.FindIncompleteTrainer(), nullptr);
    EXPECT_EQ(messages.FindIncompleteGame()->id, "a");

    Complete("a");
    // One completion is not enough to move on: a game is advised until it has been completed
    // twice.
    EXPECT_EQ(messages.FindIncompleteGame()->id, "a");
    Complete("a");
    EXPECT_EQ(messages.FindIncompleteGame()->id, "b");
    for (const char* game : {"b", "b", "dev", "dev"})
        Complete(game);

    // With the lessons and free games used up, the rewards come next. They are granted but not yet
    // unpacked, so the advice points to them until the loop below opens them all.
    Progress().ApplyRewards(Service<RewardsOrder>());
    Service<EventBus>().Send(UITrainerCompleteBusEvent());
    EXPECT_TRUE(IsShowing("RewardAdvice"));
    Answer("RewardAdvice", "Cancel");
    EXPECT_EQ(Path(), "Games/Minigames");

    for (UserReward* reward : Progress().GetUserData().GetRewards())
        reward->Unpack();
    Service<EventBus>().Send(UITrainerCompleteBusEvent());
    EXPECT_TRUE(IsShowing("Bye"));
}

TEST_F(Advice, AGameWithoutARecordIsSkipped) {
    Start();
    Record("b");
    // Loaded but not initialised, so that no card has added a record yet.
    app.Load("use: scenes/game-map");
    // Makes sure that the situation is the intended one: the first free game has no record, so the
    // search has to pass over it and find the second.
    ASSERT_EQ(Progress().GetUserData().FindGame("a"), nullptr);
    const MinigameData* advised = The<GameMessagesController>().FindIncompleteGame();
    ASSERT_NE(advised, nullptr);
    EXPECT_EQ(advised->id, "b");
}

} // namespace
} // namespace Ruridid
