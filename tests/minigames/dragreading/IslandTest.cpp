/*
 * Plays the island scenes on the drag-word fixture and checks how the island and its animal follow
 * the run. The newer scene is driven by a fraction of the way, the earlier one by a stage number,
 * and both end at full size. Each test enters its scene first, since objects and components are
 * looked up in what has been loaded.
 */
#include "minigames/dragreading/island/Island.h"
#include "core/async/TweenAwaiter.h"
#include "engine/render/Sprite.h"
#include "minigames/dragreading/DragWordFixture.h"
#include "minigames/dragreading/island/IslandScenarioLegacy.h"
#include "minigames/dragreading/island/IslandViews.h"

namespace Ruridid::Minigames::Island {

namespace {

using testing::HasSubstr;

class IslandTest : public DragWordFixture {};

TEST_F(IslandTest, TheIslandArrivesAtFullSizeAndGoesNoFurther) {
    EnterScene("island", From("LetterWords"));
    SceneObject& island = app.Object("Island");
    Await(app, The<IslandTween>().NextStage(1.f / 3));
    EXPECT_NEAR(island.LocalScale().x, 0.6f, 1e-4f);
    // The values fit a scale that runs from 0.4 to 1: a third of the way gives 0.4 + 0.6 / 3 =
    // 0.6. Four thirds would give 1.2, but the scale has to stop at 1.
    Await(app, The<IslandTween>().NextStage(4.f / 3));
    EXPECT_NEAR(island.LocalScale().x, 1, 1e-4f);
    EXPECT_THAT(island.LocalPosition(), IsAt(0.6, -1.05));
}

TEST_F(IslandTest, TheShipHootsAtEveryMistakeAndTheIconReactsToEveryAnswer) {
    EnterScene("island", From("LetterWords"));
    app.Run(0.5f);
    std::vector<std::string> heard;
    // The listener gets sounds of other kinds too, so the whistles are picked out by address
    // afterwards.
    AudioMixer::Current().started += Bind(this, [&](const PlayingSound& sound) { heard.push_back(sound.address); });
    for (int i = 0; i < 2; ++i) {
        Bus().Send(MistakeArgs{});
        app.Run(1);
    }
    EXPECT_EQ(std::ranges::count_if(
                  heard, [](const std::string& address) { return address.find("whistle") != std::string::npos; }),
              2);
    EXPECT_NE(The<AnimalIcon>().Renderer().image, nullptr) << "the run's animal is chosen at the first frame";
}

TEST_F(IslandTest, TheEarlierIslandGrowsAFifthOfTheWayForEachRightWord) {
    EnterScene("island-legacy", From("LetterWords"));
    auto& animation = The<IslandAnimation>();
    SceneObject& island = app.Object("Island");
    int stage = 0;
    for (const float scale : {0.52f, 0.64f, 0.76f, 0.88f, 1.f}) {
        // Each stage adds 0.6 / 5 = 0.12 to a start of 0.4: stage 1 gives 0.52, stage 5 gives 1.
        Await(app, ToPromise(animation.NextStage(++stage)));
        EXPECT_NEAR(island.LocalScale().x, scale, 1e-4f);
    }
    EXPECT_EQ(The<IslandView>().Object().Get<Sprite>().image, nullptr) << "its animal's picture is never looked up";
}

TEST_F(IslandTest, TheEarlierIslandFailsToLoadWithoutAnimalsOrWithFewerRightWordsThanStages) {
    EnterVariation("island-legacy", "IslandScenarioLegacy: {_animalList: []}", From("LetterWords"));
    EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(HasSubstr("no animals")));

    // Free play deals at most the words that it has: a lesson would repeat them instead.
    EnterVariation(
        "island-legacy", "IslandScenarioLegacy: {_roundCount: 60}",
        {"game", "Game", "LetterWords", {}, ContentIndex("game"), MinigameMode::Minigame, MinigameContentMode::Words});
    EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(HasSubstr("nothing to ask")));
}

} // namespace

} // namespace Ruridid::Minigames::Island
