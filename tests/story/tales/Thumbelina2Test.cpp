#include "core/animation/TriggerAnimator.h"
#include "engine/ui/Button.h"
#include "story/engine/chapter/StoryChapterKit.h"
#include "story/engine/minigames/candle/StoryCandleGame.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/tales/TaleFixture.h"

namespace Ruridid::Story {
namespace {

using namespace MiniGames::CandleGame;
using testing::ElementsAre;
using testing::ElementsAreArray;

/// The mouse's burrow: the talk, the table, the candle game, the thanks, the mirror, the farewell.
class Thumbelina2Test : public TaleFixture {
protected:
    /// Makes the candles as fast as the game lets: the tool that is wanted, and five quick taps on the wax.
    void MoveCandles() {
        for (StoryCandleGameGameplay* gameplay : All<StoryCandleGameGameplay>()) {
            StoryCandleGameController& controller = gameplay->Controller();
            if (controller.Candle().Wax().IsMelting()) {
                if (frame++ % 4 == 0)
                    Tap(controller.Candle().Wax().Object());
                continue;
            }
            for (const Ref<StoryCandleGameTool>& tool : controller.ToolPanel().Tools())
                if (tool->Id() == controller.ToolPanel().ExpectedToolId() && frame++ % 10 == 0)
                    Tap(tool->Object());
        }
    }

    /// How many of the table's flames burn.
    int Lit() const {
        int lit = 0;
        for (StoryTriggerAnimatorArray* fires : All<StoryTriggerAnimatorArray>())
            for (const Ref<TriggerAnimator>& fire : fires->Animators())
                lit += fire->Object().FindDescendant("Light")->IsActiveInHierarchy();
        return lit;
    }

    int frame = 0;
};

/// The burrow as the last chapter opened, so that the book leaves after it.
const std::vector<std::string> kBook = {"thumbelina-1", "thumbelina-2"};

const std::vector<std::string> kBurrow = {"hero-intro",  "speaker-intro", "mouse-thumbelina", "hero-mouse-1",
                                          "mouse-troll", "hero-mouse-2",  "mouse-shard",      "candle-intro",
                                          "candle-wax",  "candle-wick",   "mouse-thanks",     "hero-outro",
                                          "mouse-outro", "speaker-outro"};

TEST_F(Thumbelina2Test, TheMouseTalksThenTheCandlesAreMadeAndTheMirrorFliesToTheHeroWithoutAWord) {
    std::vector<int> litWhenGameBegan;
    bool gameSeen = false;
    PlayChapter("thumbelina", kBook, 1, {"Mouse", "Table", "Mirror"}, [&] {
        MoveCandles();
        for (MiniGames::StoryMiniGameBranch* game : All<MiniGames::StoryMiniGameBranch>())
            if (game->IsPlaying() && !std::exchange(gameSeen, true))
                litWhenGameBegan.push_back(Lit());
    });
    EXPECT_THAT(spoken, ElementsAreArray(kBurrow));
    EXPECT_THAT(litWhenGameBegan, ElementsAre(0)) << "the flames light only after the game has begun";
}

TEST_F(Thumbelina2Test, TheTableTakesNoTapBeforeTheMouseHasSpokenAndItsFlamesLightTwoSecondsAfterItsOwn) {
    // A child who taps the table all the time: before the talk it does nothing, the talk goes on in its order.
    int tableTaps = 0;
    std::optional<int> litAtOnce, litLater;
    int framesSinceTable = -1;
    bool tableWaited = false;
    PlayChapter("thumbelina", kBook, 1, {"Mouse", "Mirror"}, [&] {
        MoveCandles();
        SceneObject* table = World::Current().SceneRoot().FindDescendant("Table");
        if (!table)
            return;
        const bool waiting = table->Get<StoryClickableHighlightingObject>().IsWaiting();
        if (std::ranges::count(spoken, std::string("mouse-shard")) == 0 && frame++ % 30 == 0) {
            Tap(*table);
            ++tableTaps;
        }
        // The table's one tap is the moment it stops waiting.
        if (std::exchange(tableWaited, waiting) && !waiting)
            framesSinceTable = 0;
        if (framesSinceTable >= 0) {
            ++framesSinceTable;
            if (framesSinceTable == 60)
                litAtOnce = Lit();
            if (framesSinceTable == 180)
                litLater = Lit();
        }
    });
    EXPECT_GT(tableTaps, 5);
    EXPECT_THAT(spoken, ElementsAreArray(kBurrow));
    EXPECT_EQ(litAtOnce, 0);
    EXPECT_EQ(litLater, 3);
}

TEST_F(Thumbelina2Test, PagingOnWithinTwoSecondsOfTheTableEndsTheBurrowWithItsWait) {
    World::Current().SceneRoot().GetContainer().Resolve<ScenesSwitcher>().LoadStory(
        "thumbelina", RunStoryArgs({"thumbelina-1", "thumbelina-2", "thumbelina-3"}, 1, ""));
    WaitForSwitch();
    const auto armed = [](const char* name) {
        SceneObject* object = World::Current().SceneRoot().FindDescendant(name);
        return object && object->Get<StoryClickableHighlightingObject>().IsWaiting();
    };
    ASSERT_TRUE(app.RunUntil([&] { return armed("Mouse"); }, 60));
    Tap(*World::Current().SceneRoot().FindDescendant("Mouse"));
    ASSERT_TRUE(app.RunUntil([&] { return armed("Table"); }, 120));
    app.Step(20);
    Tap(*World::Current().SceneRoot().FindDescendant("Table"));
    app.Step(60);
    ASSERT_EQ(Lit(), 0);
    auto& controller = *All<StoryController>().front();
    World::Current().SceneRoot().FindDescendant("Hud")->FindChild("Book")->FindChild("Next")->Get<Button>().Click();
    // The burrow goes with its wait: past its two seconds nothing of it wakes to light a flame or fails (a logged
    // error fails the test) while the next chapter comes in.
    ASSERT_TRUE(app.RunUntil([&] { return controller.Index() == 2 && controller.Current(); }, 30));
    app.Step(4 * 60);
    EXPECT_EQ(World::Current().SceneRoot().FindDescendant("Table"), nullptr);
}

} // namespace
} // namespace Ruridid::Story
