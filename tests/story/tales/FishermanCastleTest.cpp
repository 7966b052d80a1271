#include "core/animation/BoolAnimator.h"
#include "engine/physics/Collider.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryHero.h"
#include "story/tales/TaleFixture.h"
#include "story/tales/fisherman/scenario3/FishermanScenario3.h"

namespace Ruridid::Story {
namespace {

using namespace Fisherman::Scenario3;
using testing::ElementsAreArray;

/// The sea castle of the fisherman's tale, heard line by line: the octopus is caught wherever it comes up, and the
/// shards game is closed at once, since it says nothing.
class FishermanCastleTest : public TaleFixture {
protected:
    StoryHero& Hero() { return World::Current().SceneRoot().GetContainer().Resolve<StoryHero>("hero"); }

    void PlayCastle() {
        PlayChapter("fisherman", {"fisherman-1", "fisherman-2", "fisherman-3"}, 2, {}, [this] {
            for (auto* game : All<MiniGames::StoryMiniGameBranch>())
                if (game->IsPlaying())
                    game->CloseGame();
            for (auto* arena : All<FishermanStoryOctopusArenaController>())
                for (const auto& spot : arena->Waypoints())
                    if (spot->Collider().IsEnabled()) {
                        heroShownInFight = heroShownInFight || Hero().Visible();
                        Tap(spot->Object());
                        ++taps;
                    }
            for (auto* hero : All<StoryHero>())
                if (hero->Object().Name() == "OldCouple" && hero->Visible() && coupleShownAt < 0)
                    coupleShownAt = float(Time::Now());
        });
    }

    int taps = 0;
    bool heroShownInFight = false;
    float coupleShownAt = -1;
};

TEST_F(FishermanCastleTest, TheOctopusStopsTheHeroIsCaughtAndTheOldCoupleEndsTheTale) {
    std::vector<float> voiceAt;
    AudioMixer::Current().started += Bind(this, [&](const PlayingSound& sound) {
        if (std::filesystem::path(sound.address).stem() == "speaker-outro")
            voiceAt.push_back(float(Time::Now()));
    });
    PlayCastle();
    EXPECT_THAT(spoken,
                ElementsAreArray({"speaker-intro", "hero-intro", "octopus-stop", "hero-let-me-in", "octopus-no",
                                  "speaker-fight", "speaker-win", "hero-golden-fish", "hero-shard", "speaker-outro"}));
    EXPECT_EQ(taps, 4) << "one tap a catch, four catches";
    EXPECT_FALSE(heroShownInFight) << "the hero out of the way of the game";
    ASSERT_EQ(voiceAt.size(), 1u);
    // The couple's coming takes its quarter of a second, and then the owl waits half a second more.
    EXPECT_NEAR(voiceAt[0] - coupleShownAt, 0.75f, 0.05f) << "the old couple shown before the last words";
}

} // namespace
} // namespace Ruridid::Story
