/*
 * Plays the drag-word-fixture scene with pointer drags from start to end. Drop picks a card from
 * those that Dealt finds ready and carries it to the basket, and the tests follow the game through
 * the controller's verdicts, bus events and spoken lines. Another test calls pieces of the scene
 * directly, with no game around them.
 */
#include "core/animation/BoolAnimator.h"
#include "engine/physics/Collider.h"
#include "minigames/dragreading/DragWordFixture.h"
#include "minigames/dragreading/bythecells/Board.h"
#include "minigames/dragreading/feedshark/FeedSharkScenarioLegacy.h"
#include "minigames/dragreading/milkshake/WordShow.h"
#include "minigames/framework/dragwords/DragWordController.h"
#include "support/Await.h"

namespace Ruridid::Minigames::ChestLetters {

namespace {

using testing::SizeIs;

class DragWordFixtureSceneTest : public DragWordFixture {
protected:
    // DragInstances also lists cards that are hidden or cannot be dragged, so both conditions are
    // needed. The result holds its own references and stays usable while the game moves on.
    std::vector<Ref<DragWordView>> Dealt() const {
        std::vector<Ref<DragWordView>> cards;
        for (const auto& card : The<DragWordRoundController>().DragInstances())
            if (card->Object().IsActive() && card->GetDragDrop().IsEnabled())
                cards.push_back(card);
        return cards;
    }

    /// Waits for a dealt card of that kind that can be taken, and drops it into the basket; a quick child does not wait
    /// for a card sent back to come home first.
    void Drop(bool right, bool quick = false) {
        Ref<DragWordView> card;
        if (!quick)
            app.Run(1);
        // The scale check waits until a card has finished growing. The loop does not stop at a
        // match, so the last fitting card wins. ASSERT_TRUE returns without a value, which is why
        // Drop is void; it leaves Drop and not the calling test.
        ASSERT_TRUE(app.RunUntil([&] {
            for (const auto& each : Dealt())
                if (each->IsCorrect() == right && each->GetCollider().IsEnabled() &&
                    each->Object().LocalScale().x > 0.99f)
                    card = each;
            return bool(card);
        })) <<
            [&] {
                // Runs on failure alone, as the message of a passing assertion is not evaluated.
                std::string state;
                for (const auto& each : The<DragWordRoundController>().DragInstances())
                    state += Format("{0} active {1} drag {2} collider {3} scale {4} right {5}\n", ValueOf(*each),
                                    each->Object().IsActive(), each->GetDragDrop().IsEnabled(),
                                    each->GetCollider().IsEnabled(), each->Object().LocalScale().x, each->IsCorrect());
                return state;
            }();
        DragTo(card->Object(), app.Object("Basket"));
    }
};

TEST_F(DragWordFixtureSceneTest, RoundsOfCardsAreDealtShuffledAfterThreeMistakesAndPlayedToTheEnd) {
    EnterScene("drag-word-fixture", From("LetterWords"));
    auto& controller = The<DragWordRoundController>();
    EXPECT_THAT(controller.DragInstances(), SizeIs(7));
    std::vector<bool> verdicts;
    controller.answer += Bind(this, [&](bool correct) { verdicts.push_back(correct); });
    int mistakes = 0;
    Bus().Subscribe<MistakeArgs>(Bind(this, [&](const MistakeArgs&) { ++mistakes; }));

    ASSERT_TRUE(app.RunUntil([&] { return Dealt().size() == 7; }));

    // A multiset ignores the order but keeps duplicates, so it stays equal after a shuffle and
    // differs if a word is lost, added or replaced.
    std::multiset<std::string> words;
    for (const auto& card : Dealt())
        words.insert(ValueOf(*card));
    for (int i = 0; i < 3; ++i)
        Drop(false);
    EXPECT_EQ(mistakes, 3);
    EXPECT_EQ(verdicts, std::vector<bool>(3, false));
    std::multiset<std::string> shuffled;
    for (const auto& card : Dealt())
        shuffled.insert(ValueOf(*card));
    EXPECT_EQ(shuffled, words) << "the third mistake only moves the words about";

    // The wait starts before the drops, because the event may come during the last of them.
    const Promise<CompleteMinigameArgs> end = Bus().WaitEvent<CompleteMinigameArgs>(app.Object("."));
    for (int drop = 0; drop < 5; ++drop)
        Drop(true);
    ASSERT_TRUE(app.RunUntil([&] { return end.IsCompleted(); }));
    // The list also holds the three false verdicts from above, so the right ones are counted
    // apart.
    EXPECT_EQ(std::ranges::count(verdicts, true), 5) << "five right words over three rounds";
    EXPECT_TRUE(Dealt().empty());
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
}

TEST_F(DragWordFixtureSceneTest, ThePiecesThatNoGameCallsWorkInTheScene) {
    EnterScene("drag-word-fixture", From("LetterWords"));
    auto& arrow = The<ByTheCells::Arrow>();
    EXPECT_FALSE(arrow.Object().Get<BoolAnimator>().BoolValue());
    arrow.SetVisible(true);
    EXPECT_TRUE(arrow.Object().Get<BoolAnimator>().BoolValue());

    std::vector<std::string> heard;
    // Subscribed just before the two calls, so earlier sounds stay out of the list. No frame runs
    // before the check, so both sounds must start within the calls, success first.
    AudioMixer::Current().started += Bind(this, [&](const PlayingSound& sound) { heard.push_back(sound.address); });
    The<Milkshake::WordShowController>().Success();
    The<Milkshake::WordShowController>().Mistake();
    EXPECT_THAT(heard, testing::ElementsAre(testing::HasSubstr("success"), testing::HasSubstr("mistake")));

    const Promise<> opening = The<FeedShark::ShellSpawnAnimator>().SetShellState(FeedShark::ShellState::Opened);
    Await(app, opening);
    for (const auto* shell : World::Current().FindAll<FeedShark::ShellStateAnimator>())
        EXPECT_EQ(shell->GetState(), FeedShark::ShellState::Opened);
}

TEST_F(DragWordFixtureSceneTest, AQuickChildHearsEveryShortTaskToItsEnd) {
    EnterScene("drag-word-fixture", From("LetterWords"));
    VoiceLog voices;
    const Promise<CompleteMinigameArgs> end = Bus().WaitEvent<CompleteMinigameArgs>(app.Object("."));
    // The second argument skips the pause before each drop, so drops come as early as the cards
    // allow and can fall into a line that is still being spoken.
    for (int drop = 0; drop < 5; ++drop)
        Drop(true, true);
    ASSERT_TRUE(app.RunUntil([&] { return end.IsCompleted(); }));
    // Gives the next check its meaning: without spoken tasks, an empty list of cut lines would
    // prove nothing.
    EXPECT_GE(std::ranges::count(spoken, "short-task"), 2);
    EXPECT_THAT(voices.cutLines, testing::IsEmpty());
}

} // namespace

} // namespace Ruridid::Minigames::ChestLetters
