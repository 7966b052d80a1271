#include "engine/input/Input.h"
#include "story/engine/minigames/caterpillar/StoryCaterpillarGame.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/minigames/shards/StoryShardsGame.h"
#include "story/tales/TaleFixture.h"

namespace Ruridid::Story {
namespace {

using namespace MiniGames;
using testing::ElementsAreArray;

/// Thumbelina's road to the castle, heard line by line, with its two games played as a careful child does.
class ThumbelinaRoadTest : public TaleFixture {
protected:
    /// Leads the hero to the next checkpoint once it may walk, and waits a while for it to get there.
    void MoveHero(CaterpillarGame::StoryCaterpillarGameGameplay& game) {
        if (!game.Input().Enabled())
            return;
        const int current = game.Checkpoints().CurrentCheckpoint()->Index();
        for (const auto& checkpoint : game.Checkpoints().Checkpoints())
            if (checkpoint->Index() == current + 1) {
                Tap(checkpoint->Object());
                app.Step(40);
            }
    }

    /// Carries the first loose shard onto its place, a little at a time.
    void MoveShard(ShardsGame::StoryShardGameGameplay& game) {
        for (const auto& shard : game.Controller().Shards()) {
            if (!shard->IsDraggable())
                continue;
            const Vec3 from = shard->Object().Position();
            const Vec3 to = shard->CorrectReceiver().CorrectReceiver()->Object().Position();
            Input::Current().PointerDown(0, OnScreen(shard->Object()));
            for (int step = 1; step <= 12; ++step) {
                Input::Current().PointerMove(0, View::Current().WorldToScreen(Lerp(from, to, float(step) / 12)));
                app.Step();
            }
            app.Step(12);
            Input::Current().PointerUp(0, View::Current().WorldToScreen(to));
            app.Step(40);
            return;
        }
    }

    /// Plays the road to its end, tapping what is armed in the order of `taps` whenever there is a choice.
    void PlayRoad(const std::vector<std::string>& taps) {
        PlayChapter("thumbelina", {"thumbelina-1", "thumbelina-2", "thumbelina-3"}, 2, taps, [this] {
            for (auto* branch : All<StoryMiniGameBranch>())
                if (branch->IsPlaying()) {
                    if (auto* labyrinth =
                            dynamic_cast<CaterpillarGame::StoryCaterpillarGameGameplay*>(&branch->Gameplay()))
                        MoveHero(*labyrinth);
                    if (auto* mirror = dynamic_cast<ShardsGame::StoryShardGameGameplay*>(&branch->Gameplay()))
                        MoveShard(*mirror);
                }
        });
    }
};

const std::vector<std::string> kAfterCaterpillars = {"hero-caterpillar", "speaker-wizard-eye", "caterpillar-intro",
                                                     "speaker-mg-outro", "hero-hole",          "speaker-repair",
                                                     "speaker-repaired", "speaker-outro"};

TEST_F(ThumbelinaRoadTest, TheCastleFirstIsRemarkedOnOnceThenTheCaterpillarsLeadOn) {
    PlayRoad({"Castle", "Caterpillars", "Tower", "Wall", "Side"});
    std::vector<std::string> expected = {"hero-intro", "speaker-intro", "hero-castle"};
    expected.insert(expected.end(), kAfterCaterpillars.begin(), kAfterCaterpillars.end());
    EXPECT_THAT(spoken, ElementsAreArray(expected));
}

TEST_F(ThumbelinaRoadTest, TheCaterpillarsFirstLeaveTheRemarkOnTheCastleUnsaid) {
    PlayRoad({"Caterpillars", "Castle", "Side", "Wall", "Tower"});
    std::vector<std::string> expected = {"hero-intro", "speaker-intro"};
    expected.insert(expected.end(), kAfterCaterpillars.begin(), kAfterCaterpillars.end());
    EXPECT_THAT(spoken, ElementsAreArray(expected));
}

} // namespace
} // namespace Ruridid::Story
