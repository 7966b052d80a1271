/*
 * Checks the caterpillar labyrinth: walking by taps, checkpoints, the return after a touch, the
 * caterpillars' routes and the refusal of badly laid out mazes. Each test loads the game, usually
 * initialises and starts it, and stops the caterpillars before it sends the hero anywhere. Places
 * in the maze are turned into places on the page first, because the board may be moved or scaled.
 * Progress is read from the current checkpoint and from where the objects stand.
 */
#include "app/Features.h"
#include "core/animation/BoolAnimator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "shell/events/EventBus.h"
#include "story/engine/minigames/caterpillar/StoryCaterpillarGame.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "support/Await.h"
#include "support/TestApp.h"
#include "support/Touch.h"

namespace Ruridid::Story::MiniGames::CaterpillarGame {
namespace {

/// The labyrinth of the road to the castle, in a scene of its own.
class CaterpillarTest : public testing::Test {
protected:
    CaterpillarTest() : app(RegisterFeatures) {}

    void Load(std::string_view game = "") {
        // The text goes through Format, so literal braces are doubled. What the caller passes
        // lands at {0}, among the children of Game, and needs six spaces of indentation to change
        // or add parts there.
        app.Load(Format(R"(
children:
  Camera: {{at: [0, 0, -10], tag: MainCamera, Camera: {{}}, PhysicsRaycaster: {{}}}}
  Audio: {{use: templates/audio-service}}
  Skip:
    Animator: {{use: animators/pop-visible}}
    BoolAnimator: {{}}
    StorySkipButton: {{_visibleAnimator: ., _skipButton: Skip}}
    Button: {{}}
  Hero:
    Animator: {{use: animators/pop-visible}}
    BoolAnimator: {{}}
    StoryHeroSpeaker: {{_voiceBubble: Bubble}}
    StoryHero: {{_heroSpeaker: ., _visibleAnimator: .}}
    children:
      Bubble: {{Animator: {{use: animators/pop-visible}}, BoolAnimator: {{}}, StoryVoiceBubble: {{_animator: .}}}}
  Game:
    use: templates/story/thumbelina/caterpillar-game
    children:
      Comments: {{StoryMiniGameCommentProvider: {{_speaker: /Hero}}}}
      Board/Hero: {{StoryCaterpillarGamePlayerLoader: {{_userProfile: config/user-profile}}}}
{0}
)",
                        game));
        // Shown as its branch would show it, which also lets the pointer reach it.
        app.Get<BoolAnimator>("Game").SetValue(true);
        app.Get<ColliderHold>("Game").SetEnabled(false);
        app.Run(0.5f);
    }

    StoryCaterpillarGameGameplay& Gameplay() { return app.Get<StoryCaterpillarGameGameplay>("Game"); }
    SceneObject& Hero() { return app.Object("Game/Board/Hero"); }
    SceneObject& Checkpoint(std::string_view name) { return app.Object(Format("Game/Board/Checkpoints/{0}", name)); }
    /// A point of the maze, given as the game's yaml places it, where it shows on the page.
    Vec2 OnPage(Vec2 maze) const { return Vec2(app.Object("Game/Board").TransformPoint({maze, 0})); }
    void Send(Vec2 at) {
        // Posts the tap on the bus of the game's own container, so neither the camera nor a
        // collider has a say in where it lands.
        app.Object("Game").GetContainer().Resolve<EventBus>().Send(StoryCaterpillarGameInputEvent({at, 0}));
    }
    // Without this a crawling caterpillar could meet the hero by chance and send it back in the
    // middle of a test.
    void StopCaterpillars() { Gameplay().Caterpillars().StopMovement(); }

    TestApp app;
};

TEST_F(CaterpillarTest, EachCheckpointFurtherOnIsAStepAndEveryTapEndsOneWithNothing) {
    Load();
    auto& gameplay = Gameplay();
    // The start is not counted: the 3 are the steps still to be made beyond it.
    EXPECT_EQ(gameplay.Initialize(), 3);
    Await(app, gameplay.StartGame());
    StopCaterpillars();
    EXPECT_TRUE(gameplay.Input().Enabled());

    Promise<int> round = gameplay.PlayRound();
    Tap(Checkpoint("Bridge"));
    EXPECT_EQ(Await(app, round), 0) << "a tap ends the step";
    // No new tap is made here. The walk begun in the round before goes on, and meeting the bridge
    // ends this round with 1.
    round = gameplay.PlayRound();
    EXPECT_EQ(Await(app, round), 1) << "the hero walks on to the bridge";
    EXPECT_EQ(gameplay.Checkpoints().CurrentCheckpoint(), &Checkpoint("Bridge").Get<StoryCaterpillarGameCheckpoint>());
    EXPECT_FALSE(Checkpoint("Bridge").Get<Collider>().IsEnabled()) << "a checkpoint is met once";
}

TEST_F(CaterpillarTest, ATouchSendsTheHeroBackToTheLastCheckpointWhereItWaitsForTheNextTap) {
    Load();
    auto& gameplay = Gameplay();
    gameplay.Initialize();
    Await(app, gameplay.StartGame());
    StopCaterpillars();
    Send(Checkpoint("Bridge").Position());
    ASSERT_TRUE(app.RunUntil([&] { return gameplay.Checkpoints().CurrentCheckpoint()->Index() == 1; }));
    Send(Checkpoint("Meadow").Position());
    app.Run(0.5f);
    Send(Checkpoint("Gate").Position()); // still to be walked to when the caterpillar comes
    // Raised by hand, since the caterpillars stand still, to make the touch come at a known
    // moment.
    gameplay.Caterpillars().caterpillarContacted();
    EXPECT_FALSE(gameplay.Input().Enabled()) << "no walking during the return";
    // Input comes back only when the return is over, so this also waits for the hero to arrive.
    ASSERT_TRUE(app.RunUntil([&] { return gameplay.Input().Enabled(); }, 5));
    const Vec3 bridge = Checkpoint("Bridge").Position();
    EXPECT_THAT(Hero().Position(), IsAt(bridge.x, bridge.y));
    // Two more seconds would be enough to see the hero set off if the tap on the gate had outlived
    // the touch.
    app.Run(2);
    EXPECT_THAT(Hero().Position(), IsAt(bridge.x, bridge.y)) << "the hero stands until tapped again";
}

TEST_F(CaterpillarTest, ACaterpillarCrawlsToAndFroBetweenThePointsOfItsRoute) {
    Load();
    auto& route = app.Get<StoryCaterpillarGameCaterpillarRoute>("Game/Board/Routes/Low");
    // The first point is the upper left corner of the route's box and the second the lower right,
    // so x runs from a to b and y from b to a.
    const Vec2 a = OnPage({-2.3f, -2.5f}), b = OnPage({-1.1f, -4.5f});
    route.StartMovement();
    for (int second = 0; second < 6; ++second) {
        app.Run(1);
        const Vec3 at = route.Caterpillar().Object().Position();
        EXPECT_TRUE(at.x >= a.x - 0.01f && at.x <= b.x + 0.01f && at.y >= b.y - 0.01f && at.y <= a.y + 0.01f)
            << at.x << ", " << at.y;
    }
    route.StopMovement();
    const Vec3 stopped = route.Caterpillar().Object().Position();
    app.Run(1);
    EXPECT_EQ(route.Caterpillar().Object().Position(), stopped);
}

TEST_F(CaterpillarTest, AMazeMovedOnThePageIsWalkedAlongItsOwnPaths) {
    // The graph answers in the maze's own space; the hero and the indicator must still stand on the drawn paths.
    Load("      Board: {at: [1.5, -1], scale: 0.6}");
    auto& gameplay = Gameplay();
    gameplay.Initialize();
    Await(app, gameplay.StartGame());
    StopCaterpillars();
    const Vec3 bridge = Checkpoint("Bridge").Position();
    // The tap is given where the bridge shows on the page. If the maze's own coordinates were used
    // unconverted, the shift and the scale of 0.6 would put the marker and the hero elsewhere.
    Send(bridge);
    app.Step();
    EXPECT_THAT(app.Object("Game/Board/Marker").Position(), IsAt(bridge.x, bridge.y))
        << "the indicator shows where the tap leads";
    ASSERT_TRUE(app.RunUntil([&] { return gameplay.Checkpoints().CurrentCheckpoint()->Index() == 1; }, 5))
        << "the hero never met the bridge";
    // The bridge can be met before the hero stands right on it, so the position is compared only
    // once the figure's walking flag has dropped.
    ASSERT_TRUE(app.RunUntil([&] { return !app.Get<BoolAnimator>("Game/Board/Hero/Figure").BoolValue(); }, 5));
    EXPECT_THAT(Hero().Position(), IsAt(bridge.x, bridge.y)) << "the walk ends on the bridge";
}

TEST_F(CaterpillarTest, TheHeroFacesTheWayItWalks) {
    Load();
    auto& gameplay = Gameplay();
    gameplay.Initialize();
    Await(app, gameplay.StartGame());
    StopCaterpillars();
    // The walk starts near x = -4.4, so 1.2 lies to the right and the scale is 1. The second tap
    // leads back to the left and mirrors the figure to -1.
    Send(OnPage({1.2f, -3.6f}));
    app.Run(1);
    EXPECT_EQ(app.Object("Game/Board/Hero/Figure").LocalScale().x, 1);
    Send(OnPage({-4.4f, -3.2f}));
    // Kept short so that the hero is still on its way back when its facing is read.
    app.Run(0.6f);
    EXPECT_EQ(app.Object("Game/Board/Hero/Figure").LocalScale().x, -1);
}

TEST_F(CaterpillarTest, AWayThatSkipsACheckpointIsRefused) {
    // A shortcut from the start straight to the meadow passes the bridge by.
    Load("      Board/Maze: {children: {Shortcut: {TovuSpline: {points: [{position: [-4.4, -3.2]}, "
         "{position: [-3, 0.7]}]}}}}");
    // The scene itself loads; the paths are judged here, before any round can be played.
    EXPECT_THROW(Gameplay().Initialize(), ContentError);
}

TEST_F(CaterpillarTest, ARouteWithNowhereToGoIsRefusedAndStandsStill) {
    // This puts B on the route's first point, leaving a way of no length, which is refused as
    // early as loading.
    EXPECT_THROW(Load("      Board/Routes/Low/B: {at: [-2.3, -2.5]}"), ContentError);
    Load();
    auto& route = app.Get<StoryCaterpillarGameCaterpillarRoute>("Game/Board/Routes/Low");
    const Vec3 at = route.Caterpillar().Object().Position();
    // Moving the point after loading gets past that check. With 0.005 units between the ends the
    // caterpillar must simply stay where it is, rather than turn back and forth without end.
    route.Points()[1]->SetPosition(route.Points()[0]->Position() + Vec3(0.005f, 0, 0));
    route.StartMovement();
    app.Step(3);
    EXPECT_THAT(route.Caterpillar().Object().Position(), IsAt(at.x, at.y));
}

} // namespace
} // namespace Ruridid::Story::MiniGames::CaterpillarGame
