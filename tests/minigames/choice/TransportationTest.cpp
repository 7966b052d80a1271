/*
 * Plays the transport game and checks the number of barrels, the order of rounds, the growth of
 * the tree and the failure of an empty lesson. Answer plays one question: it waits until the
 * letter is asked, taps a barrel and waits for the verdict named by its template argument. The
 * letter asked is read from the task text, which still shows it after the verdict.
 */
#include "data/content/ContentUnit.h"
#include "engine/text/Text.h"
#include "minigames/MinigameFixture.h"
#include "minigames/choice/transportation/TreeView.h"
#include "minigames/framework/answers/PointClickBoard.h"
#include "support/Await.h"

namespace Ruridid::Minigames::Transportation {

namespace {

class TransportationTest : public MinigameFixture {
protected:
    /// Waits to be asked, then taps the right barrel or another and waits for the verdict.
    template <class TVerdict>
    void Answer() {
        // Lines spoken earlier do not count. Only a new line equal to the asked letter ends the
        // wait, so the tap cannot come before the question.
        const size_t heard = spoken.size();
        ASSERT_TRUE(app.RunUntil([&] { return spoken.size() > heard && spoken.back() == Asked(); }));
        app.Run(2);
        const auto& views = The<PointClickController>().GetCurrentPage().GetViews();
        const auto barrel = std::ranges::find_if(views, [&](const auto& view) {
            // For a success the barrel whose letter equals the asked one is taken, and for a
            // mistake the first that differs. A mistake therefore needs a lesson with at least two
            // barrels.
            return (view->GetContentUnit()->GetValue() == Asked()) == std::is_same_v<TVerdict, SuccessArgs>;
        });
        Tap((*barrel)->Object());
        Await(app, Bus().WaitEvent<TVerdict>(app.Object(".")));
        // A negative determinant would mean that an odd number of axes is flipped, which would
        // show the letter mirrored.
        EXPECT_GT(glm::determinant((*barrel)->Object().LocalToWorld()), 0) << "a carried letter is not mirrored";
    }

    std::string Asked() { return app.Object("Task").FindInChildren<Text>()->text; }
};

TEST_F(TransportationTest, ALessonHasAsManyBarrelsAndRoundsAsItsLettersAllow) {
    for (const auto& letters : std::vector<std::vector<std::string>>{{"а"}, {"а", "у", "м", "о", "с", "х"}}) {
        EnterScene("transportation", Lesson(letters));
        // One letter gives one barrel and one round, and six letters give four of each.
        const size_t barrels = std::min<size_t>(letters.size(), 4);
        EXPECT_EQ(World::Current().FindAll<PointClickView>().size(), barrels);
        std::set<std::string> asked;
        for (size_t round = 0; round < barrels; ++round) {
            Answer<SuccessArgs>();
            asked.insert(Asked());
        }
        // The set drops repeats, so its size shows that no letter was asked twice in the game.
        EXPECT_EQ(asked.size(), barrels);
        EXPECT_EQ(Await(app, Bus().WaitEvent<CompleteMinigameArgs>(app.Object("."))).completeResult.GetQuality(),
                  MinigameCompleteQuality::High);
    }
}

TEST_F(TransportationTest, AMistakeAsksTheSameLetterAgainAndTheTreeDoesNotGrow) {
    EnterScene("transportation", Lesson({"а", "у", "м"}));
    // The stage is kept by reference and compared by address below, which tells the same stage
    // from another one that looks alike.
    const TreeStage& sprout = The<TreeController>().GetCurrentTree().GetCurrentStage();
    Answer<MistakeArgs>();
    const std::string asked = Asked();
    Answer<SuccessArgs>();
    EXPECT_EQ(Asked(), asked);
    EXPECT_EQ(&The<TreeController>().GetCurrentTree().GetCurrentStage(), &sprout);
}

TEST_F(TransportationTest, AFullGrownTreeStaysAsItIs) {
    EnterScene("transportation", Lesson());
    // Six steps go past the last stage, which is the child with index 4. The extra steps must
    // finish and leave that one stage in place.
    for (int i = 0; i < 6; ++i)
        Await(app, The<TreeController>().NextStageAnimation());
    EXPECT_EQ(World::Current().FindAll<TreeStage>().size(), 1u);
    EXPECT_EQ(The<TreeController>().GetCurrentTree().GetCurrentStage().Object().SiblingIndex(), 4);
}

TEST_F(TransportationTest, ALessonWithoutLettersFailsTheLoad) {
    EnterScene("transportation", Lesson({}));
    EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(testing::HasSubstr("no answers to show")));
}

} // namespace

} // namespace Ruridid::Minigames::Transportation
