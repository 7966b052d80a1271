/*
 * Loads fish into a small pond and lets the physics run, checking how a caught fish leaves, how a
 * swimming one turns at the banks and where water rings appear. Fish builds one fish as text to be
 * added after kPond, whose two banks are plain colliders. Movement needs frames, so the tests wait
 * with RunUntil, which gives up after a limit, and then read the velocity, the mirroring of the
 * picture and the position.
 */
#include "story/engine/minigames/fish/StoryFishGame.h"
#include "app/Features.h"
#include "core/async/Timeline.h"
#include "engine/physics/Body.h"
#include "engine/render/Sprite.h"
#include "support/TestApp.h"

namespace Ruridid::Story::MiniGames::FishGame {
namespace {

// Bounciness of 1 with no friction, damping or gravity lets a fish keep its speed through a
// bounce, and freezeY holds it at its height.
std::string Fish(std::string_view name, float x, float y) {
    return Format(R"(
  {0}:
    at: [{1}, {2}]
    Body: {{simulated: false, gravityScale: 0, damping: 0, freezeY: true, freezeRotation: true}}
    BoxCollider: {{size: [1, 0.5], bounciness: 1, friction: 0}}
    Sprite: {{}}
    Animator: {{states: {{Swim: {{}}, Run: {{trigger: Run, seconds: 0.1, next: Swim}}}}}}
    TriggerAnimator: {{}}
    StoryFishGameFish: {{_animator: ., _clickSound: Click, _renderer: .}}
    children:
      Click: {{StorySoundTrigger: {{enabled: false}}}}
)",
                  name, x, y);
}

// The banks' inner faces are at -3.85 and 3.85, so the middle of a fish 1 wide gets no further
// than 3.35 either way.
constexpr std::string_view kPond = R"(
children:
  Camera: {at: [0, 0, -10], tag: MainCamera, Camera: {}, PhysicsRaycaster: {}}
  Audio: {TovuAudio: {}}
  Left: {at: [-4, 0], BoxCollider: {size: [0.3, 6], bounciness: 1, friction: 0}}
  Right: {at: [4, 0], BoxCollider: {size: [0.3, 6], bounciness: 1, friction: 0}}
)";

class StoryFishGameTest : public testing::Test {
protected:
    StoryFishGameTest() : app(RegisterFeatures) {}

    StoryFishGameFish& FishNamed(std::string_view name) { return app.Get<StoryFishGameFish>(name); }

    TestApp app;
};

TEST_F(StoryFishGameTest, ACaughtFishDartsAwayFromTheMiddleFacingItsWayOut) {
    struct Case {
        float x;
        float exitVelocity;
        bool facesRight;
    };
    // The exit speed is 3 × 9; a fish caught in the very middle has nowhere to go and stays, with no NaN about it.
    for (const Case& test : {Case{-1.5f, -27, false}, Case{2, 27, true}, Case{0, 0, false}}) {
        app.Load(std::string(kPond) + Fish("Fish", test.x, 0));
        StoryFishGameFish& fish = FishNamed("Fish");
        fish.Initialize(30);
        app.Step(2);
        // The fish has been swimming for two frames, so it is put back by hand; the middle case
        // needs x to be exactly 0.
        fish.Object().SetLocalPosition({test.x, 0, 0});
        // The picture is first turned the wrong way, so that the facing checked below must come
        // from MoveOut.
        fish.Object().Get<Sprite>().flipX = !test.facesRight;
        Promise<> out = fish.MoveOut();
        EXPECT_FALSE(fish.Collision().IsEnabled()) << "a caught fish takes no more taps";
        EXPECT_EQ(fish.Rigidbody().velocity, Vec2(0));
        // The result is not asserted because the fish in the middle never gets a velocity and runs
        // into the limit.
        app.RunUntil([&] { return fish.Rigidbody().velocity != Vec2(0); }, 1);
        EXPECT_FLOAT_EQ(fish.Rigidbody().velocity.x, test.exitVelocity) << "caught at " << test.x;
        EXPECT_FALSE(std::isnan(fish.Rigidbody().velocity.x));
        if (test.x != 0)
            EXPECT_EQ(fish.Object().Get<Sprite>().flipX, test.facesRight) << "caught at " << test.x;
        if (test.x == 0) {
            app.Step(60);
            EXPECT_TRUE(fish.Object().IsActive()) << "a fish with nowhere to go stays where it was caught";
            EXPECT_FLOAT_EQ(fish.Object().Position().x, 0);
        }
    }
}

TEST_F(StoryFishGameTest, TheBanksTurnAFishWithoutSlowingIt) {
    app.Load(std::string(kPond) + Fish("Fish", 2.5f, 0));
    StoryFishGameFish& fish = FishNamed("Fish");
    fish.Initialize(30);
    // The test accepts a start in either direction and compares everything after it with this one.
    const bool startedRight = fish.Rigidbody().velocity.x > 0;
    EXPECT_EQ(fish.Object().Get<Sprite>().flipX, startedRight) << "the picture looks left unless mirrored";
    // From 2.5 the fish has 0.85 to go to the right or 5.85 to the left. At a speed of 3 the
    // longer way takes just under 2, well within the limit.
    ASSERT_TRUE(app.RunUntil([&] { return (fish.Rigidbody().velocity.x > 0) != startedRight; }, 5));
    app.Step(2);
    EXPECT_NEAR(std::abs(fish.Rigidbody().velocity.x), 3, 0.01f) << "the bounce keeps the speed";
    EXPECT_EQ(fish.Object().Get<Sprite>().flipX, !startedRight) << "the fish faces where the bounce sends it";
    EXPECT_FLOAT_EQ(fish.Object().Position().y, 0);
}

TEST_F(StoryFishGameTest, RingsShowBetweenTheInnerAndTheOuterRectangle) {
    app.Load(R"(
children:
  Ring:
    Particles: {}
    ParticlesTrigger: {enabled: false}
    StoryFishGameWaterRing: {_effect: .}
)");
    auto& ring = app.Get<StoryFishGameWaterRing>("Ring");
    ring.Init({2, 1}, {6, 4});
    // The positions are random, so many are drawn. The sizes are full ones and are halved here: 2
    // and 6 give x from 1 to 3, 1 and 4 give y from 0.5 to 2. Both ranges must hold at once, so a
    // point such as (0, 1.5) is not allowed.
    for (int i = 0; i < 200; ++i) {
        const Vec2 at = ring.GetRandomPosition();
        EXPECT_TRUE(std::abs(at.x) >= 1 && std::abs(at.x) <= 3) << at.x;
        EXPECT_TRUE(std::abs(at.y) >= 0.5f && std::abs(at.y) <= 2) << at.y;
    }
}

} // namespace
} // namespace Ruridid::Story::MiniGames::FishGame
