/*
 * Checks the metro game at two levels. Some tests hand small made-up tables straight to the loaded
 * scene's content query and look at the right and wrong rows it deals; the others play the scene
 * with taps, from the train's arrival to the success or mistake event. The query is a component of
 * the scene, so even the table tests enter one first. In both, a round is one right answer and
 * four wrong ones, with five different pictures.
 */
#include "data/content/ContentSheets.h"
#include "engine/animation/Animator.h"
#include "engine/base/Errors.h"
#include "engine/input/Input.h"
#include "minigames/MinigameFixture.h"
#include "minigames/dragreading/metro/MetroContent.h"
#include "minigames/dragreading/metro/MetroPointClick.h"
#include "minigames/framework/rounds/ChooseCorrectLettersScenario.h"
#include "support/Await.h"
#include "support/Touch.h"

#include <set>

namespace Ruridid::Minigames::Metro {

namespace {

using Rows = MetroRoundAnswersContentQuery::Rows;

class MetroTest : public MinigameFixture {
protected:
    static RunMinigameArgs FreePlay(int position) {
        RunMinigameArgs args{
            "metro", "Metro", "Words", {}, ContentIndex("metro"), MinigameMode::Minigame, MinigameContentMode::Words};
        args.GetContentIndex().MoveIndex(position);
        return args;
    }

    /// Rows of one letter, each with a picture of its own unless `pictures` says otherwise.
    static std::vector<TextDBRow> MakeRows(const std::string& letter, int difficulty, std::vector<int> pictures) {
        std::vector<TextDBRow> rows;
        // Letter and picture make up the sentence, so a repeated picture gives rows of equal text
        // that are still separate rows: {4, 4} under "ш" gives "ш 4" twice.
        for (const int picture : pictures)
            rows.push_back({letter, difficulty, picture, Format("{0} {1}", letter, picture)});
        return rows;
    }

    // The pointers lead into the caller's vector, which must outlive them and must not grow once
    // they are taken. That is why the tests finish a table before they call this.
    static Rows Pointers(const std::vector<TextDBRow>& rows) {
        Rows pointers;
        for (const TextDBRow& row : rows)
            pointers.push_back(&row);
        return pointers;
    }

    static std::set<int> PicturesOf(Rows::const_iterator first, Rows::const_iterator last) {
        std::set<int> pictures;
        for (auto row = first; row != last; ++row)
            pictures.insert((*row)->picture);
        return pictures;
    }

    /// Each round's pictures: its right row and its four wrong ones.
    static void ExpectRoundsShowDistinctPictures(const Rows& correct, const Rows& inCorrect) {
        ASSERT_EQ(correct.size(), 5u);
        ASSERT_EQ(inCorrect.size(), 20u);
        // The wrong rows of all rounds lie in one flat list, four to a round: round 2 owns indexes
        // 8 to 11.
        for (size_t round = 0; round < 5; ++round) {
            std::set<int> pictures =
                PicturesOf(inCorrect.begin() + long(round * 4), inCorrect.begin() + long(round * 4 + 4));
            pictures.insert(correct[round]->picture);
            EXPECT_EQ(pictures.size(), 5u) << "round " << round;
        }
        // The set holds row addresses, so two rows with the same text count as two sentences.
        EXPECT_EQ(std::set(correct.begin(), correct.end()).size(), 5u) << "a sentence was asked twice";
    }

    MetroRoundAnswersContentQuery& Query() { return The<MetroRoundAnswersContentQuery>(); }

    /// Presses and lets go in the next frame, as a finger does.
    void Click(const SceneObject& object) {
        const Vec2 point = OnScreen(object);
        Input::Current().PointerDown(0, point);
        app.Step();
        Input::Current().PointerUp(0, point);
        app.Step();
    }

    /// Until the train has brought its sentence and the round waits for the right tap.
    void WaitForTheTrain() {
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // to its own checks.
        ASSERT_TRUE(
            app.RunUntil([&] { return app.Object("Train").Get<Animator>().GetCurrentStateName() == "Visible"; }));
        app.Run(0.2f);
    }
};

TEST_F(MetroTest, ALessonAsksEachSentenceOnceAmongPicturesOfItsLetterOnly) {
    EnterScene("metro", Lesson({"М"}));
    std::vector<TextDBRow> table = MakeRows("м", 2, {1, 2, 3, 4, 5, 6});
    const std::vector<TextDBRow> others = MakeRows("к", 2, {7, 8, 9});
    table.insert(table.end(), others.begin(), others.end());
    Rows correct, inCorrect;
    // The rows hold a small "м" and the query asks for a capital one, so letters have to match
    // whatever their case. The rows of "к" are there to be left out.
    Query().QueryTrainerRows(Pointers(table), "М", correct, inCorrect);
    ExpectRoundsShowDistinctPictures(correct, inCorrect);
    for (const TextDBRow* row : inCorrect)
        EXPECT_EQ(row->letter, "м");
}

TEST_F(MetroTest, ALetterWithTooFewPicturesFailsNamingTheLetter) {
    // The lesson's letter has no part in the result: the scene is entered to have a query, and the
    // rows and letter are passed by hand.
    EnterScene("metro", Lesson({"М"}));
    // Five rows, but two of them show one picture: a round would read past its wrong answers.
    const std::vector<TextDBRow> table = MakeRows("ш", 1, {1, 2, 3, 4, 4});
    Rows correct, inCorrect;
    EXPECT_THAT([&] { Query().QueryTrainerRows(Pointers(table), "ш", correct, inCorrect); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("\"ш\"")));
}

TEST_F(MetroTest, FreePlayWalksTheEasyRowsThenFillsFromThePool) {
    EnterScene("metro", Lesson({"М"}));
    std::vector<TextDBRow> table = MakeRows("а", 1, {1, 2, 3, 4, 5, 6, 7});
    const std::vector<TextDBRow> pool = MakeRows("у", 2, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25});
    table.insert(table.end(), pool.begin(), pool.end());
    const Rows rows = Pointers(table);
    Rows correct, inCorrect;
    ContentIndex index("metro");
    Query().QueryMiniGameRows(rows, index, correct, inCorrect);
    ExpectRoundsShowDistinctPictures(correct, inCorrect);
    // Five rounds of five pictures move the index by 25, though the table has only 22 rows: the
    // steps go on after the seven easy rows are used up.
    EXPECT_EQ(index.GetIndex(), 25);

    // The first round takes easy rows 1 to 5. Which of them is the right one is left open, so the
    // right picture joins the wrong ones before the comparison.
    std::set<int> first = PicturesOf(inCorrect.begin(), inCorrect.begin() + 4);
    first.insert(correct[0]->picture);
    EXPECT_EQ(first, (std::set<int>{1, 2, 3, 4, 5}));
    std::set<int> second = PicturesOf(inCorrect.begin() + 4, inCorrect.begin() + 8);
    second.insert(correct[1]->picture);
    // Only two easy rows are left for the second round, so its other three pictures come from the
    // pool.
    EXPECT_TRUE(second.contains(6) && second.contains(7)) << "the last easy rows come next";
}

TEST_F(MetroTest, FreePlayNeverShowsAnEasyRowsPictureTwiceInARound) {
    EnterScene("metro", Lesson({"М"}));
    // The pool repeats the pictures of the easy rows under other sentences.
    std::vector<TextDBRow> table = MakeRows("а", 1, {1, 2, 3});
    // Three copies of ten rows put each of the pictures 1 to 3 in the table four times, once as an
    // easy row and three times in the pool.
    for (int copy = 0; copy < 3; ++copy) {
        const std::vector<TextDBRow> same = MakeRows("у", 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        table.insert(table.end(), same.begin(), same.end());
    }
    const Rows rows = Pointers(table);
    // The draw differs from game to game, so one good deal would prove little; twenty give a clash
    // the chance to show.
    for (int game = 0; game < 20; ++game) {
        Rows correct, inCorrect;
        ContentIndex index("metro");
        Query().QueryMiniGameRows(rows, index, correct, inCorrect);
        ExpectRoundsShowDistinctPictures(correct, inCorrect);
    }
}

TEST_F(MetroTest, FreePlayWithoutEnoughSentencesFailsInsteadOfDrawingForEver) {
    EnterScene("metro", Lesson({"М"}));
    // Five sentences for five rounds: a round that picks one asked before has nothing left to draw.
    const std::vector<TextDBRow> table = MakeRows("а", 2, {1, 2, 3, 4, 5});
    int failures = 0;
    for (int game = 0; game < 20; ++game) {
        Rows correct, inCorrect;
        ContentIndex index("metro");
        // Either outcome is allowed for a single game, but one that is dealt to the end must still
        // keep its pictures and sentences apart. The count afterwards asks for at least one
        // failure in twenty.
        try {
            Query().QueryMiniGameRows(Pointers(table), index, correct, inCorrect);
            ExpectRoundsShowDistinctPictures(correct, inCorrect);
        } catch (const ContentError&) {
            ++failures;
        }
    }
    EXPECT_GT(failures, 0);
    // Too few pictures to fill a single round fails every time.
    const std::vector<TextDBRow> few = MakeRows("а", 2, {1, 2, 3, 3, 4});
    Rows correct, inCorrect;
    ContentIndex index("metro");
    // Pictures 1, 2, 3, 3, 4 are four different ones, one short of a round's five, so no luck of
    // the draw can help.
    EXPECT_THROW(Query().QueryMiniGameRows(Pointers(few), index, correct, inCorrect), ContentError);
}

TEST_F(MetroTest, AWholeGameOfTheShippedTableMovesFreePlayOnBy26) {
    const RunMinigameArgs args = FreePlay(3);
    EnterScene("metro", args);
    // The move is read from the test's own arguments, so the game has to advance the same index
    // that it was given and not a private copy.
    EXPECT_EQ(args.GetContentIndex().GetIndex(), 3 + 26);
    // A cast to a reference throws if the scene runs another kind of scenario, so the test fails
    // here and not on the rounds.
    const auto& rounds = dynamic_cast<ChooseCorrectLettersScenario&>(The<MinigameScenario>()).GetRounds();
    ASSERT_EQ(rounds.size(), 5u);
    for (const RoundAnswers& round : rounds) {
        // Pictures are compared by address: two answers that share one loaded picture count once
        // and make the set smaller than five.
        std::set<const Picture*> pictures;
        for (const RoundAnswerPtr& answer : round.GetAll())
            pictures.insert(answer->GetUnit()->GetSprite().get());
        EXPECT_EQ(pictures.size(), 5u);
    }
}

TEST_F(MetroTest, ARightTapBeforeTheTrainHasComeIsIgnored) {
    EnterScene("metro", Lesson({"К"}));
    auto& controller = The<MetroPointClickController>();
    // The station has to be nearly full size before the tap, so that a refusal is due to the
    // missing train and not to a station too small to hit.
    ASSERT_TRUE(app.RunUntil([&] {
        return !controller.CorrectAnswers().empty() &&
               controller.CorrectAnswers().front()->Object().LocalScale().x > 0.9f;
    }));
    // The same station is tapped before and after the train comes, which leaves the train as the
    // only difference between the two taps.
    const Ref<MetroMapStation> right = controller.CorrectAnswers().front();
    bool succeeded = false;
    Bus().Subscribe<SuccessArgs>(Bind(this, [&] { succeeded = true; }));
    Click(right->Object());
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(controller.CorrectAnswers().size(), 1u) << "the station stays in the round";

    WaitForTheTrain();
    // The wait is set up before the tap, as the event may be sent while the tap's own frames run.
    const auto success = Bus().WaitEvent<SuccessArgs>(app.Object("."));
    Click(right->Object());
    Await(app, success);
}

TEST_F(MetroTest, EveryMistakeLightsTheLampAndThreeInARowDealThePicturesAgain) {
    EnterScene("metro", Lesson({"К"}));
    auto& controller = The<MetroPointClickController>();
    WaitForTheTrain();
    const auto& lamp = app.Object("Lamp/Red").Get<Animator>();
    for (int count = 0; count < 3; ++count) {
        ASSERT_TRUE(app.RunUntil([&] { return controller.AllAnswers().back()->Object().LocalScale().x > 0.99f; }));
        // Stations below full size are passed over, so the tap lands on a wrong one that is fully
        // shown.
        const auto wrong = std::ranges::find_if(controller.AllAnswers(), [](const auto& station) {
            return !station->Answer()->IsCorrect() && station->Object().LocalScale().x > 0.99f;
        });
        const auto mistake = Bus().WaitEvent<MistakeArgs>(app.Object("."));
        Click((*wrong)->Object());
        Await(app, mistake);
        app.Step();
        EXPECT_EQ(lamp.GetCurrentStateName(), "Run");
        app.Run(1.5f);
    }
    // The third one hid the stations, dealt the same pictures anew and brought them back.
    app.Run(1);
    EXPECT_EQ(controller.CorrectAnswers().size(), 1u);
    EXPECT_EQ(controller.AllAnswers().size(), 5u);
    // A new deal that left the round stuck would still have the right counts, so the round is also
    // played to its end.
    const auto success = Bus().WaitEvent<SuccessArgs>(app.Object("."));
    Click(controller.CorrectAnswers().front()->Object());
    Await(app, success);
}

TEST_F(MetroTest, MoreAnswersThanStationsFailTheLoad) {
    // The variant takes over the whole metro scene and changes one number: six pictures a round,
    // one more than the five it otherwise deals.
    Assets::Current().Provide("scenes/metro-six.yaml", R"(
use: scenes/metro
children:
  Sentences: {MetroRoundAnswersContentQuery: {_picturesCount: 6}}
)");
    EnterScene("metro-six", FreePlay(0));
    EXPECT_THAT(app.TakeErrors(), testing::Contains(testing::HasSubstr("stations")));
}

} // namespace

} // namespace Ruridid::Minigames::Metro
