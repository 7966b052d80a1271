/*
 * Plays the octopus arena in a small scene built from text, with the spots, the rounds and the
 * hint delay chosen by each test. The fixture loads the scene and logs the stem of each sound that
 * starts, while the test starts the fight and holds its promise. The helpers step the app until a
 * spot's collider is on, which is the sign that the octopus can be caught there, and tap it. Load
 * has to come first, since the helpers look their objects up in the loaded scene.
 */
#include "app/Features.h"
#include "core/animation/BoolAnimator.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Errors.h"
#include "engine/physics/Collider.h"
#include "engine/render/View.h"
#include "story/tales/fisherman/scenario3/FishermanScenario3.h"
#include "support/Await.h"
#include "support/TestApp.h"
#include "support/Touch.h"

#include <filesystem>

namespace Ruridid::Story::Fisherman::Scenario3 {
namespace {

using testing::HasSubstr;

/// The octopus's game of catch on its own: the owl says the hint, the octopus comes up at the spots listed in `{0}`,
/// `{1}` catches win, and the hint comes again `{2}` seconds after it was last said.
constexpr std::string_view kScene = R"(
children:
  Camera: {{at: [0, 0, -10], tag: MainCamera, Camera: {{}}, PhysicsRaycaster: {{}}}}
  Audio: {{use: templates/audio-service}}
  Skip:
    Animator: {{use: animators/pop-visible}}
    BoolAnimator: {{}}
    StorySkipButton: {{_visibleAnimator: ., _skipButton: Skip}}
    Button: {{}}
  Owl:
    Animator: {{use: animators/pop-visible, visible: true}}
    BoolAnimator: {{}}
    StoryHeroSpeaker: {{}}
    StoryHero: {{_heroSpeaker: ., _visibleAnimator: .}}
  Octopus:
    SortingGroup: {{}}
    Animator: {{use: animators/pop-visible, visible: true}}
    BoolAnimator: {{}}
    StoryHeroSpeaker: {{}}
    FishermanStoryOctopus: {{_speaker: ., _hitAnimator: Body, _moveAnimator: ., _sorting: .}}
    children:
      Body:
        Animator: {{states: {{Stand: {{}}, Run: {{trigger: Run, seconds: 1, turn: 0 > 10 > 0, next: Stand}}}}}}
        TriggerAnimator: {{}}
        Sprite: {{image: fisherman-3/octopus, size: [2, 2]}}
  Arena:
    FishermanStoryOctopusArenaController:
      _octopus: Octopus
      _waypoints: [{0}]
      _effect: Win
      _hint: Hint
      _rounds: {1}
    children:
      Left: {{at: [-4, 0], FishermanStoryOctopusWaypoint: {{}}, BoxCollider: {{enabled: false, size: [2, 2]}}}}
      Right: {{at: [4, 0], FishermanStoryOctopusWaypoint: {{}}, BoxCollider: {{enabled: false, size: [2, 2]}}}}
      Hint: {{StoryCharacterHint: {{_helper: /Owl, _phrase: voice/fisherman-3/fight-hint, _delay: {2}}}}}
      Win:
        SortingGroup: {{}}
        StoryMiniGameRightAnswerEffect: {{_effect: Win/Stars, _sound: Win/Sound, _duration: 0.5, _sorting: .}}
        children:
          Stars: {{Particles: {{burst: 8}}, ParticlesTrigger: {{enabled: false}}}}
          Sound: {{StorySoundTrigger: {{enabled: false, _sound: sfx/fanfare}}}}
)";

class OctopusFightTest : public testing::Test {
protected:
    OctopusFightTest() : app(RegisterFeatures) {}

    void Load(std::string_view spots, int rounds, float hintDelay = 4) {
        // The spots land between the brackets of `_waypoints`, so "Arena/Left, Arena/Right"
        // becomes a list of two and an empty string an empty list.
        app.Load(Format(kScene, spots, rounds, hintDelay));
        app.Step(2);
        // Only the first load subscribes. A test that loads two scenes would otherwise log each
        // sound twice, and one fanfare would count as two.
        if (std::exchange(listening, true))
            return;
        // The Body is asked for its state as the hint starts, because Run lasts one second and
        // could be over by a later check.
        AudioMixer::Current().started += Bind(this, [this](const PlayingSound& sound) {
            heard.push_back(std::filesystem::path(sound.address).stem());
            if (heard.back() == "fight-hint" && app.Get<Animator>("Octopus/Body").GetCurrentStateName() == "Run")
                ++hintsDuringHits;
        });
    }

    FishermanStoryOctopusArenaController& Arena() { return app.Get<FishermanStoryOctopusArenaController>("Arena"); }
    FishermanStoryOctopus& Octopus() { return app.Get<FishermanStoryOctopus>("Octopus"); }
    int Heard(std::string_view stem) { return int(std::ranges::count(heard, stem)); }

    /// The spot whose tap counts now, once the octopus has come up at one.
    FishermanStoryOctopusWaypoint* WaitForLiveSpot() {
        // Stays null when no spot lights up within the limit, as the result of RunUntil is
        // dropped, so callers must check for it.
        FishermanStoryOctopusWaypoint* live = nullptr;
        app.RunUntil(
            [&] {
                for (const auto& spot : Arena().Waypoints())
                    if (spot->Collider().IsEnabled())
                        live = spot.Get();
                return live != nullptr;
            },
            10);
        return live;
    }

    void TapOn(const FishermanStoryOctopusWaypoint& spot) {
        // The point comes from the collider's bounds whether or not it is enabled, so a spot
        // without the octopus can be tapped too. The step after it lets the game act before the
        // caller looks.
        Tap(View::Current().WorldToScreen(spot.Collider().WorldBounds().Center()));
        app.Step();
    }

    /// Catches the octopus every round, and gives the name of the spot of each catch.
    std::vector<std::string> CatchEveryRound(const Promise<>& fight) {
        std::vector<std::string> spots;
        // Ends when the fight is over, the last round is counted or no spot lights up, so the list
        // can be shorter than the number of rounds. The fight may still be finishing on return,
        // which is why callers then wait for the promise.
        while (!fight.IsCompleted() && Arena().RoundsCompleted() < Arena().Rounds()) {
            FishermanStoryOctopusWaypoint* live = WaitForLiveSpot();
            if (!live)
                break;
            spots.push_back(live->Object().Name());
            EXPECT_NEAR(glm::distance(Octopus().Object().Position(), live->Position()), 0, 1e-4f)
                << "the octopus up where it is tapped";
            TapOn(*live);
            // The next pass relies on this: with the collider still on, WaitForLiveSpot would
            // return the spot just tapped.
            EXPECT_FALSE(live->Collider().IsEnabled()) << "the spot dark again once tapped";
        }
        return spots;
    }

    TestApp app;
    std::vector<std::string> heard;
    int hintsDuringHits = 0;
    bool listening = false;
};

TEST_F(OctopusFightTest, ASingleSpotIsUsedEveryRoundAndTwoSpotsTakeTurns) {
    const struct {
        std::string_view spots;
        std::vector<std::string> expected;
    } cases[] = {
        {"Arena/Left", {"Left", "Left", "Left"}},
        {"Arena/Left, Arena/Right", {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.spots);
        Load(each.spots, 3);
        const Promise<> fight = Arena().PlayFight();
        const std::vector<std::string> spots = CatchEveryRound(fight);
        ASSERT_TRUE(app.RunUntil([&] { return fight.IsCompleted(); }, 10)) << "the fight to be won";
        EXPECT_EQ(Arena().RoundsCompleted(), 3);
        ASSERT_EQ(spots.size(), 3u);
        if (!each.expected.empty()) {
            EXPECT_EQ(spots, each.expected);
        } else {
            // Three catches on two spots with no repeat leave only Left, Right, Left or Right,
            // Left, Right; which one comes first is left open.
            EXPECT_NE(spots[0], spots[1]);
            EXPECT_NE(spots[1], spots[2]);
        }
        EXPECT_EQ(Heard("fanfare"), 1) << "the win effect";
        EXPECT_EQ(Octopus().Object().Get<BoolAnimator>().BoolValue(), false) << "the octopus gone at the end";
        // The log outlives the pass, so without this the second case would count the first one's
        // fanfare too.
        heard.clear();
    }
}

TEST_F(OctopusFightTest, NoRoundsSaysTheHintOnceAndWinsAtOnce) {
    // The delay is kept down to 0.1 so that a hint still repeating after the win would be heard
    // during the run of 3 below.
    Load("Arena/Left, Arena/Right", 0, 0.1f);
    const Promise<> fight = Arena().PlayFight();
    ASSERT_TRUE(app.RunUntil([&] { return fight.IsCompleted(); }, 15));
    EXPECT_EQ(Heard("fight-hint"), 1);
    EXPECT_EQ(Heard("fanfare"), 1);
    EXPECT_FALSE(Arena().Waypoints()[0]->Collider().IsEnabled());
    app.Run(3);
    EXPECT_EQ(Heard("fight-hint"), 1) << "no hint once the fight is over";
}

TEST_F(OctopusFightTest, AnArenaWithoutASpotIsRefusedByName) {
    try {
        // The error has to come out of Load itself, before a fight is started. An exception of
        // another type is not caught here and fails the test as well.
        Load("", 2);
        FAIL() << "an arena with no spot to be refused";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Arena"));
    }
}

TEST_F(OctopusFightTest, AMissCountsNothingAndTheOctopusComesUpElsewhere) {
    Load("Arena/Left, Arena/Right", 2, 0.2f);
    const Promise<> fight = Arena().PlayFight();
    FishermanStoryOctopusWaypoint* first = WaitForLiveSpot();
    ASSERT_TRUE(first);
    // A tap on the other spot, where the octopus is not, does nothing; then the stay runs out.
    for (const auto& spot : Arena().Waypoints())
        if (spot.Get() != first)
            TapOn(*spot);
    ASSERT_TRUE(app.RunUntil([&] { return !first->Collider().IsEnabled(); }, 3)) << "the octopus to dive again";
    EXPECT_EQ(Arena().RoundsCompleted(), 0);
    FishermanStoryOctopusWaypoint* second = WaitForLiveSpot();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first) << "another spot after a miss";
    // Two quick taps on the live spot count once.
    TapOn(*second);
    // The first tap has already turned the collider off, so this one finds nothing to hit and the
    // count stays at 1.
    TapOn(*second);
    EXPECT_EQ(Arena().RoundsCompleted(), 1);
    CatchEveryRound(fight);
    ASSERT_TRUE(app.RunUntil([&] { return fight.IsCompleted(); }, 10));
    EXPECT_EQ(Arena().RoundsCompleted(), 2);
    EXPECT_GE(Heard("fight-hint"), 2) << "the hint going on through the miss";
    EXPECT_EQ(hintsDuringHits, 0) << "no hint while the octopus is caught";
}

} // namespace
} // namespace Ruridid::Story::Fisherman::Scenario3
