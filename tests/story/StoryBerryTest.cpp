/*
 * Plays the berry picking game from its first frame to its end in a scene with only the services
 * it needs. Taps go through the camera and the colliders, as a player's would, and the tests read
 * the results from the branch's score, the pool's clickable objects and the state of each part.
 * Most steps wait for a condition with a time limit, since animations and speech take many frames.
 */
#include "app/Features.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "story/engine/minigames/berry/StoryBerryGame.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryHero.h"
#include "support/Await.h"
#include "support/TestApp.h"
#include "support/Touch.h"

namespace Ruridid::Story::MiniGames::BerryGame {
namespace {

/// A small bush of two leaves and three berries, one leaf and one berry of which are switched off.
class BerryTest : public testing::Test {
protected:
    // Leaf, Near and Far are switched on, Faded and Gone are not. Every expected count below
    // follows from this.
    BerryTest() : app(RegisterFeatures) {
        app.Load(R"(
children:
  Camera: {at: [0, 0, -10], tag: MainCamera, Camera: {}, PhysicsRaycaster: {}}
  Audio: {use: templates/audio-service}
  Skip:
    Animator: {use: animators/pop-visible}
    BoolAnimator: {}
    StorySkipButton: {_visibleAnimator: ., _skipButton: Skip}
    Button: {}
  Hero:
    Animator: {use: animators/pop-visible}
    BoolAnimator: {}
    StoryHeroSpeaker: {}
    StoryHero: {_heroSpeaker: ., _visibleAnimator: .}
  Game:
    use: templates/story/kit/game
    StoryBerryGameGameplay:
      _commentProvider: Comments
      _objectPool: Board/Bush
      _introPhrase: voice/red-riding-hood-2/speaker-berry-game-intro
      _outroPhrase: voice/red-riding-hood-2/speaker-berry-game-outro
    children:
      Comments: {StoryMiniGameCommentProvider: {_speaker: /Hero}}
      Board:
        children:
          Bush:
            at: [0, -1]
            BerryGameObjectPool: {_berryTargetPoint: Bar/Star}
            children:
              Leaf: {use: templates/story/kit/berry-leaf, at: [-4, -2]}
              Faded: {use: templates/story/kit/berry-leaf, at: [-4, 1], active: false}
              Near: {use: templates/story/kit/berry, at: [0, 1]}
              Far: {use: templates/story/kit/berry, at: [4, 1]}
              Gone: {use: templates/story/kit/berry, at: [4, -2], active: false}
)");
        app.Step(2);
    }

    StoryMiniGameBranch& Branch() { return app.Get<StoryMiniGameBranch>("Game"); }
    const BerryGameObjectPool& Pool() { return app.Get<BerryGameObjectPool>("Game/Board/Bush"); }
    SceneObject& Part(std::string_view name) { return app.Object(Format("Game/Board/Bush/{0}", name)); }
    bool Offered(std::string_view name) {
        // Compares addresses, so the very object in the bush has to be on offer, not one that
        // merely shares its name.
        return std::ranges::any_of(Pool().ClickableObjects(),
                                   [&](const auto& each) { return &each->Object() == &Part(name); });
    }
    void TapOn(std::string_view name) {
        // The place is worked out at the moment of the tap, so a berry in flight is tapped where
        // it is now. The extra frame lets the game respond before the test goes on.
        Tap(View::Current().WorldToScreen(Part(name).Get<Collider>().WorldBounds().Center()));
        app.Step();
    }
    std::string LeafState() { return Part("Leaf").Get<Animator>().GetCurrentStateName(0); }

    TestApp app;
};

TEST_F(BerryTest, OnlyWhatIsSwitchedOnPlaysLeavesFirstAndOnlyTheBerriesCount) {
    const Promise<> played = Branch().Play();
    app.Step(2);
    // Near and Far make the 2; the leaf can be tapped but adds nothing, so there are 3 clickable
    // objects.
    EXPECT_EQ(Branch().TotalScore(), 2);
    // Has to stop the test on failure, because the next line reads the first element.
    ASSERT_EQ(Pool().ClickableObjects().size(), 3u);
    EXPECT_EQ(&Pool().ClickableObjects()[0]->Object(), &Part("Leaf"));
    EXPECT_FALSE(Offered("Faded"));
    EXPECT_FALSE(Offered("Gone"));
    EXPECT_TRUE(app.RunUntil([&] { return Part("Near").LocalScale().x > 0.99f; }, 2)) << "the berries grow in";
    // Nobody has picked the berries, so the game would still be waiting for taps when the test
    // ends.
    played.Terminate();
}

TEST_F(BerryTest, ALeafWavesForNothingAndHoldsOtherTapsWhileABerryScoresOnceAndFliesOnIntoTheBar) {
    const Promise<> played = Branch().Play();
    ASSERT_TRUE(app.RunUntil([&] { return Part("Near").LocalScale().x > 0.99f; }, 10));
    auto& hero = app.Get<StoryHeroSpeaker>("Hero");
    // Waiting for the speech to begin comes first: the wait for silence would otherwise pass at
    // once, before the intro had started.
    ASSERT_TRUE(app.RunUntil([&] { return hero.IsSpeaking(); }, 5)) << "the intro";
    ASSERT_TRUE(app.RunUntil([&] { return !hero.IsSpeaking(); }, 20));
    app.Step(2);

    TapOn("Leaf");
    EXPECT_EQ(LeafState(), "LeafClick");
    EXPECT_FALSE(Part("Near").Get<Collider>().IsEnabled()) << "nothing else takes a tap while the leaf waves";
    // Made while the leaf waves, this tap must be dropped and not kept for later, which the score
    // of 0 below confirms.
    TapOn("Near");
    ASSERT_TRUE(app.RunUntil([&] { return LeafState() != "LeafClick"; }, 2));
    app.Step(2);
    EXPECT_EQ(Branch().Score(), 0);
    EXPECT_TRUE(Offered("Leaf")) << "a leaf can be tapped again";
    EXPECT_TRUE(Offered("Near")) << "a berry tapped while the leaf waved was not taken";

    // Kept from before the flight, to show later that the berry has left its place.
    const Vec3 near = Part("Near").Position();
    TapOn("Near");
    ASSERT_TRUE(app.RunUntil([&] { return Branch().Score() == 1; }, 2));
    EXPECT_FALSE(Offered("Near")) << "gone before the next round";
    EXPECT_TRUE(Part("Near").Get<Sprite>().IsEnabled()) << "still flying";
    // The berry is still visible on its way to the bar, but a second tap on it must not raise the
    // score to 2.
    TapOn("Near");
    app.Step(5);
    EXPECT_EQ(Branch().Score(), 1) << "a picked berry counts once";

    // The next round is open while the first berry is still on its way.
    TapOn("Far");
    ASSERT_TRUE(app.RunUntil([&] { return Branch().Score() == 2; }, 2));
    EXPECT_NE(Part("Near").Position(), near);
    // The sprite goes off only on arrival, so the position and the scale of zero are checked after
    // this wait.
    ASSERT_TRUE(app.RunUntil([&] { return !Part("Near").Get<Sprite>().IsEnabled(); }, 3)) << "it reaches the bar";
    EXPECT_NEAR(Part("Near").Position().x, app.Object("Game/Bar/Star").Position().x, 0.05f);
    EXPECT_EQ(Part("Near").LocalScale(), Vec3(0));
    // Both berries are picked, so the score equals the total of 2 and the game finishes by itself,
    // outro included.
    Await(app, played);
    EXPECT_TRUE(Branch().IsEnded());
    EXPECT_FALSE(Part("Leaf").Get<Collider>().IsEnabled()) << "the hidden bush catches no taps meant for the chapter";
}

} // namespace
} // namespace Ruridid::Story::MiniGames::BerryGame
