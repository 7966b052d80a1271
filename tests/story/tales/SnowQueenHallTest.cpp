/*
 * Plays the third chapter of the Snow Queen's book and checks its voice lines, its darkness and
 * its skip button around the troll's speech. PlayHall hands TaleFixture's PlayChapter the taps and
 * a callback that makes the moves of whichever minigame is playing, then runs the test's own
 * function. The moves go through Carry, which drags a piece with the pointer and steps the app
 * itself. Tests watch for the troll speaking inside that function and act or check once, keeping a
 * flag that is asserted after the play.
 */
#include "core/animation/BoolAnimator.h"
#include "core/animation/StateIndexAnimator.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "kit/dragdrop/DragDrop.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/minigames/ice/StoryIceGame.h"
#include "story/engine/minigames/shards/StoryShardsGame.h"
#include "story/engine/minigames/stories/StoriesGame.h"
#include "story/tales/TaleFixture.h"
#include "story/tales/snowqueen/scenario3/SnowQueenScenario3.h"

namespace Ruridid::Story {
namespace {

using namespace MiniGames;
using SnowQueen::Scenario3::SnowQueenStoryTroll;
using testing::ElementsAreArray;

/// The Snow Queen's hall, heard line by line, with its ice letters and its shards put in place as a careful child
/// does.
class SnowQueenHallTest : public TaleFixture {
protected:
    // Throws with the name instead of returning null, so a missing object fails the test with a
    // readable message rather than a crash.
    static SceneObject& Find(std::string_view name) {
        SceneObject* found = World::Current().SceneRoot().FindDescendant(name);
        if (!found)
            throw std::logic_error(Format("the scene has no {0}", name));
        return *found;
    }

    static bool IsSkipShown() { return Find("Skip").Get<BoolAnimator>().BoolValue(); }

    static SnowQueenStoryTroll* Troll() { return World::Current().SceneRoot().FindInChildren<SnowQueenStoryTroll>(); }

    static bool IsTrollSpeaking() { return Troll() && Troll()->IsSpeaking(); }

    // A scene without `Darkness` counts as lit, whereas a scene without `Skip` makes IsSkipShown
    // throw.
    static bool IsDark() {
        const SceneObject* darkness = World::Current().SceneRoot().FindDescendant("Darkness");
        return darkness && darkness->Get<BoolAnimator>().BoolValue();
    }

    /// Carries the piece to the point by the pointer, a little at a time, and lets it go there.
    void Carry(const SceneObject& piece, Vec3 to) {
        // Taken before the pointer goes down, because the piece moves during the drag. The points
        // are then even twelfths of the way: from x 0 to x 6, the third lies at 1.5.
        const Vec3 from = piece.Position();
        Input::Current().PointerDown(0, OnScreen(piece));
        for (int step = 1; step <= 12; ++step) {
            Input::Current().PointerMove(0, View::Current().WorldToScreen(Lerp(from, to, float(step) / 12)));
            app.Step();
        }
        // The pointer rests at the target for twelve frames before it lets go, and forty more pass
        // afterwards for the piece to settle. All of them run inside a single call of the
        // callback.
        app.Step(12);
        Input::Current().PointerUp(0, View::Current().WorldToScreen(to));
        app.Step(40);
    }

    /// Puts the first loose letter of ice into the free place of its word.
    void MoveLetter() {
        // Returns after one letter, since carrying it steps the app and may change the rest; the
        // next call gathers the letters afresh. A letter with no free slot of its id is passed
        // over.
        for (auto* letter : All<IceGame::StoryIceGameDragLetter>()) {
            if (letter->IsPlaced() || !letter->Drag().IsEnabled())
                continue;
            for (auto* place : All<IceGame::StoryIceGameLetterPlace>())
                if (const auto* slot = place->FindSlot(letter->SlotId()); slot && !slot->placed)
                    return Carry(letter->Object(), slot->Object().Position());
        }
    }

    void MoveShard(ShardsGame::StoryShardGameGameplay& game) {
        // Moves at most one shard a call, for the same reason, and does nothing while none can be
        // dragged.
        for (const auto& shard : game.Controller().Shards())
            if (shard->IsDraggable())
                return Carry(shard->Object(), shard->CorrectReceiver().CorrectReceiver()->Object().Position());
    }

    /// Puts a picture of the next chapter's picture-order game onto the slot where it belongs.
    void MovePicture(StoriesGame::StoriesGameGameplay& game) {
        // A pair is skipped while its slot is inactive or its picture can't be dragged, which is
        // also how a picture already at home is left in place.
        for (const auto& [slot, picture] : game.Pictures().Relations().CorrectPictures())
            if (slot->IsActive() && picture->Drag().IsEnabled())
                return Carry(picture->Object(), slot->Object().Position());
    }

    /// Plays the hall, tapping what is armed in the order of `taps`; `each` runs every frame after the games' moves.
    /// The book ends with the hall, or, `withNext`, with the next chapter, the troll's cellar.
    void PlayHall(const std::vector<std::string>& taps, const std::function<void()>& each = {}, bool withNext = false) {
        std::vector<std::string> chapters = {"snow-queen-1", "snow-queen-2", "snow-queen-3"};
        if (withNext)
            chapters.push_back("snow-queen-4");
        // Index 2 is the hall, counted from zero, whether or not a fourth chapter follows it in
        // the list.
        PlayChapter("snow-queen", chapters, 2, taps, [&] {
            for (auto* branch : All<StoryMiniGameBranch>())
                if (branch->IsPlaying()) {
                    // The casts are made on pointers, so a game of another kind gives null and is
                    // passed over.
                    if (dynamic_cast<IceGame::StoryIceGameGameplay*>(&branch->Gameplay()))
                        MoveLetter();
                    if (auto* mirror = dynamic_cast<ShardsGame::StoryShardGameGameplay*>(&branch->Gameplay()))
                        MoveShard(*mirror);
                    if (auto* pictures = dynamic_cast<StoriesGame::StoriesGameGameplay*>(&branch->Gameplay()))
                        MovePicture(*pictures);
                }
            // The default is an empty function, and calling that would throw.
            if (each)
                each();
        });
    }
};

// The sixteen lines from the tap on the queen to the end of the chapter. A tap on the heap
// beforehand adds `hero-afraid` in front of them.
const std::vector<std::string> kQueen = {
    "hero-greeting",  "queen-greeting",  "hero-answer", "queen-question", "hero-troll",         "queen-troll",
    "hero-ice",       "speaker-pigeons", "hero-closer", "ice-intro",      "speaker-whats-next", "hero-shard",
    "speaker-cheers", "speaker-light",   "troll",       "speaker-outro"};

TEST_F(SnowQueenHallTest, TheHeapBeforeTheQueenFrightensTheHeroOnceAndTheQueenFirstLeavesItUnsaid) {
    for (const bool heapFirst : {true, false}) {
        SCOPED_TRACE(heapFirst ? "the heap first" : "the queen first");
        // Both rounds run in one fixture, so the lines of the first must go before the second
        // starts.
        spoken.clear();
        PlayHall(heapFirst ? std::vector<std::string>{"IceHeap", "SnowQueen"} : std::vector<std::string>{"SnowQueen"});
        std::vector<std::string> expected = {"speaker-intro"};
        if (heapFirst)
            expected.push_back("hero-afraid");
        expected.insert(expected.end(), kQueen.begin(), kQueen.end());
        EXPECT_THAT(spoken, ElementsAreArray(expected));
    }
}

TEST_F(SnowQueenHallTest, InTheDarkTheHappyHeroIsGoneTheFriendsStayAndTheSkipButtonShowsOnlyWhileTheTrollSpeaks) {
    bool heardTroll = false, skipAfterTroll = false;
    PlayHall({"SnowQueen"}, [&] {
        // Looks at the gap between the troll's last word and the closing line, and `|=` keeps a
        // single frame with the button showing from being forgotten.
        if (heardTroll && !IsTrollSpeaking() && std::ranges::count(spoken, "speaker-outro") == 0)
            skipAfterTroll |= IsSkipShown();
        if (!IsTrollSpeaking() || heardTroll)
            return;
        heardTroll = true;
        EXPECT_TRUE(IsDark());
        EXPECT_TRUE(IsSkipShown());
        // The mood is checked along with the visibility to show that the hero is hidden while
        // happy, not because his mood had changed.
        EXPECT_EQ(Find("Hero").FindDescendant("Mood")->Get<StateIndexAnimator>().GetStateIndex(),
                  int(StoryHeroEmotion::Happy));
        EXPECT_FALSE(Find("Hero").Get<StoryHero>().Visible());
        for (const char* friendName : {"Kay", "Gerda", "Rogue"})
            EXPECT_TRUE(Find(friendName).Get<StoryHero>().Visible()) << friendName;
    });
    // Without this the test would also pass if the troll had never spoken and none of the checks
    // above had run.
    EXPECT_TRUE(heardTroll);
    EXPECT_FALSE(skipAfterTroll);
}

TEST_F(SnowQueenHallTest, ASkipCutsTheTrollShortAndTheLightComesBackForTheOwl) {
    bool skipped = false;
    PlayHall({"SnowQueen"}, [&] {
        if (skipped || !IsTrollSpeaking())
            return;
        skipped = true;
        // Ten frames into the speech, so the click cuts off a phrase that is under way.
        app.Step(10);
        Find("Skip").FindDescendant("Button")->Get<Button>().Click();
        app.Step();
        EXPECT_FALSE(IsTrollSpeaking());
        EXPECT_FALSE(IsSkipShown());
        EXPECT_TRUE(app.RunUntil([] { return !IsDark(); }, 5));
    });
    ASSERT_TRUE(skipped);
    // A line is recorded when it starts, so the troll's is there although it was cut short, and
    // the closing line must follow it directly.
    EXPECT_THAT(std::vector(spoken.end() - 2, spoken.end()), ElementsAreArray<std::string>({"troll", "speaker-outro"}));
}

TEST_F(SnowQueenHallTest, APageTurnedWhileTheTrollSpeaksTakesTheSkipButtonWithIt) {
    bool turned = false;
    // The fourth chapter is included so that the book has a page to turn to from the hall.
    PlayHall(
        {"SnowQueen"},
        [&] {
            if (turned || !IsTrollSpeaking())
                return;
            turned = true;
            app.Step(10);
            Find("Hud").FindDescendant("Next")->Get<Button>().Click();
            app.Step();
            EXPECT_FALSE(IsSkipShown()) << "the skip button to go with the cut-off phrase";
        },
        true);
    EXPECT_TRUE(turned);
}

} // namespace
} // namespace Ruridid::Story
