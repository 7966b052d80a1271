/*
 * Plays the shards game by dragging with a simulated finger, and checks where each shard ends up,
 * when it counts and how the game closes. Each test first calls Load, which builds the scene and
 * collects the five shards that the helpers then use. Two tests run the whole game through its
 * branch and end by awaiting the promise from Play. The last one calls the gameplay's own steps
 * directly, in the order Initialize, StartGame, FinishGame, without placing a shard.
 */
#include "app/Features.h"
#include "core/async/Timeline.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/minigames/shards/StoryShardsGame.h"
#include "support/Await.h"
#include "support/TestApp.h"
#include "support/Touch.h"

namespace Ruridid::Story::MiniGames::ShardsGame {
namespace {

/// A branch that counts its plays.
class ActionBranch : public StoryScenarioBranch {
public:
    Promise<> Play() override {
        // Counted before the first suspension, so a play shows up as soon as the body runs, even
        // if it hasn't finished.
        ++plays;
        co_await Timeline::SkipFrame();
    }
    int plays = 0;

    BOOST_DESCRIBE_CLASS(ActionBranch, (StoryScenarioBranch), (), (), ())
};

/// The shards game as a chapter has it, and a finger that drags in world units.
class ShardsTest : public testing::Test {
protected:
    ShardsTest()
        : app([](Registry& registry) {
              RegisterFeatures(registry);
              // The scene text names ActionBranch, a type of this test alone, so it has to be
              // registered before Load reads that text.
              registry.Add<ActionBranch>();
          }) {}

    // The argument is pasted into the Game entry in front of "children:", so text that isn't empty
    // must end with a comma. Braces meant for the scene are doubled because the text goes through
    // Format.
    void Load(std::string_view game = "") {
        app.Load(Format(R"(
children:
  Camera: {{at: [0, 0, -10], tag: MainCamera, Camera: {{}}, PhysicsRaycaster: {{}}}}
  Audio: {{use: templates/audio-service}}
  Action: {{ActionBranch: {{}}}}
  Hero: {{StoryHero: {{}}}}
  Game: {{use: templates/story/shards, {0} children: {{Comments: {{StoryMiniGameCommentProvider: {{_speaker: /Hero}}}}}}}}
)",
                        game));
        app.Step(2);
        // The shards are looked up once, while they still lie under Starts. A placed shard moves
        // under its place in the mirror, where the path used here would no longer find it.
        shards.clear();
        for (int number = 1; number <= 5; ++number)
            shards.emplace_back(app.Get<DragShardView>(Format("Game/Board/Starts/S{0}/Shard", number)));
    }

    StoryMiniGameBranch& Branch() { return app.Get<StoryMiniGameBranch>("Game"); }
    StoryShardGameGameplay& Gameplay() { return app.Get<StoryShardGameGameplay>("Game"); }
    // Numbers run from 1 to 5 as in the scene; 0 would wrap around to a huge index.
    DragShardView& Shard(int number) { return *shards[size_t(number - 1)]; }
    SceneObject& Place(int number) { return app.Object(Format("Game/Board/Mirror/Places/P{0}", number)); }

    static Vec2 Screen(Vec3 world) { return View::Current().WorldToScreen(world); }

    /// Takes the shard by its middle and lets go of it over the place, after a moment there. The first little move
    /// starts the drag, so the shard ends that much short.
    void Drag(DragShardView& shard, const SceneObject& place) {
        // Both ends are read before the pointer goes down, because the shard's own position
        // changes during the drag.
        const Vec3 from = shard.Object().Position(), to = place.Position();
        Input::Current().PointerDown(0, Screen(from));
        Input::Current().PointerMove(0, Screen(from + Normalized(to - from) * 0.2f));
        app.Step();
        // Eight even moves with a frame after each: step 2 is a quarter of the way, and step 8
        // lands exactly on the place.
        for (int step = 1; step <= 8; ++step) {
            Input::Current().PointerMove(0, Screen(Lerp(from, to, float(step) / 8)));
            app.Step();
        }
        app.Step(10);
        Input::Current().PointerUp(0, Screen(to));
        app.Step();
    }

    bool IsPlaced(int number) {
        // Both signs are needed: the shard hangs under its place and is drawn only inside the
        // mask, whereas a loose one has no masking.
        return Shard(number).Object().Parent() == &Place(number) && Shard(number).Renderer().masking == Masking::Inside;
    }

    TestApp app;
    std::vector<Ref<DragShardView>> shards;
};

TEST_F(ShardsTest, AWrongPlaceSendsTheShardBackAndItsOwnPlaceTakesItIntoTheMirror) {
    Load();
    const Promise<> played = Branch().Play();
    ASSERT_TRUE(app.RunUntil([&] { return Shard(1).IsDraggable(); }));
    EXPECT_EQ(Branch().TotalScore(), 5);
    // Taken before any drag, while the parent is still the starting spot; after a right drop the
    // parent would be the place in the mirror.
    const SceneObject& start = *Shard(1).Object().Parent();
    EXPECT_EQ(Shard(1).Renderer().masking, Masking::None) << "a loose shard is drawn whole";

    Drag(Shard(1), Place(3));
    app.Run(1);
    EXPECT_THAT(Shard(1).Object().Position(), IsAt(start.Position().x, start.Position().y));
    EXPECT_EQ(Branch().Score(), 0);
    EXPECT_TRUE(Shard(1).IsDraggable()) << "it can be taken again";

    Drag(Shard(1), Place(1));
    EXPECT_TRUE(IsPlaced(1));
    EXPECT_EQ(Shard(1).Object().LocalPosition(), Vec3(0));
    EXPECT_FALSE(Shard(1).IsDraggable());
    app.Run(1);
    // The shard is already in its place right after the drop, but the score is read only after
    // another second of play.
    EXPECT_EQ(Branch().Score(), 1);

    // A placed shard stays where it is, and its place takes no other.
    Drag(Shard(1), Place(4));
    Drag(Shard(2), Place(1));
    app.Run(1);
    EXPECT_TRUE(IsPlaced(1));
    EXPECT_EQ(Shard(2).Object().Parent(), &app.Object("Game/Board/Starts/S2"));
    EXPECT_EQ(Branch().Score(), 1);

    // The second of play after each drag lets one placement finish before the next begins; the
    // next test covers drops that overlap.
    for (int number = 2; number <= 5; ++number) {
        Drag(Shard(number), Place(number));
        app.Run(1);
    }
    EXPECT_EQ(Branch().Score(), 5);
    for (int number = 1; number <= 5; ++number)
        EXPECT_TRUE(IsPlaced(number)) << number;
    // The finish is followed in order: the troll appears with the whole mirror fully opaque, then
    // the flash comes on, and by then the troll is hidden again.
    EXPECT_TRUE(app.RunUntil([&] { return app.Object("Game/Board/Troll/Figure").IsActive(); }, 5)) << "the troll";
    EXPECT_EQ(app.Get<Sprite>("Game/Board/Mirror/Whole").color.a, 1) << "peeps out once the mirror is whole";
    EXPECT_TRUE(app.RunUntil([&] { return app.Object("Game/Blind/Flash").IsActive(); }, 5)) << "then the light";
    EXPECT_FALSE(app.Object("Game/Board/Troll/Figure").IsActive()) << "after he has gone";
    Await(app, played);
}

TEST_F(ShardsTest, AShardPutOnItsPlaceWhileAnotherIsBeingPlacedCountsAtTheNextStep) {
    Load();
    const Promise<> played = Branch().Play();
    ASSERT_TRUE(app.RunUntil([&] { return Shard(1).IsDraggable(); }));
    Drag(Shard(1), Place(1));
    // No time is run between the two drags, so the second shard is dropped while the first is
    // still being placed. It can't be dragged any more, but it is checked as placed only two
    // seconds later.
    Drag(Shard(2), Place(2));
    EXPECT_TRUE(IsPlaced(1));
    EXPECT_FALSE(Shard(2).IsDraggable()) << "it waits on its place";
    app.Run(2);
    EXPECT_TRUE(IsPlaced(2));
    EXPECT_EQ(Branch().Score(), 2);
    for (int number = 3; number <= 5; ++number)
        Drag(Shard(number), Place(number));
    Await(app, played);
    EXPECT_EQ(Branch().Score(), 5);
}

TEST_F(ShardsTest, WithoutATrollTheFinishEndsWithTheMirrorAndAnActionPlaysAsDraggingBegins) {
    // The tilde is YAML's null and leaves the game without a troll; the action points at the
    // counting branch at the scene's root.
    Load("troll: ~, action: /Action,");
    auto& gameplay = Gameplay();
    EXPECT_EQ(gameplay.Initialize(), 5);
    const Promise<> started = gameplay.StartGame();
    EXPECT_FALSE(Shard(1).IsDraggable()) << "only after a frame";
    Await(app, started);
    EXPECT_TRUE(Shard(1).IsDraggable());
    EXPECT_EQ(app.Get<ActionBranch>("Action").plays, 1);

    const Promise<> finished = gameplay.FinishGame();
    // Dragging is off as soon as FinishGame returns its promise, before another frame has run.
    EXPECT_FALSE(Shard(1).IsDraggable());
    Await(app, finished);
    EXPECT_FALSE(app.Object("Game/Board/Troll/Figure").IsActive());
    EXPECT_EQ(app.Get<Sprite>("Game/Board/Mirror/Whole").color.a, 1);
}

} // namespace
} // namespace Ruridid::Story::MiniGames::ShardsGame
