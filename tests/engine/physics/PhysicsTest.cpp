/*
 * Tests the physics world through scenes written as text: queries about points and rays, contacts
 * told to handlers, and bodies moved by gravity, bounces and joints. Scene changes show in queries
 * at once, whereas new contacts are reported only by a later step, so most tests change something,
 * run the app and then take the log. The fixture's app registers a logging component besides the
 * engine's own. One test works on bare outlines and needs no app.
 */
#include "engine/physics/Physics.h"

#include "engine/Engine.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "support/TestApp.h"

namespace Ruridid {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes each contact as a verb and the other object's name: enter and exit for triggers, bump and
// part for solids. Take empties the log, so a check sees only what came since the last Take.
class TouchLog : public Component, public ITriggerHandler, public ICollisionHandler {
public:
    std::vector<std::string> Take() { return std::exchange(_lines, {}); }

    Action onEnter;

private:
    void OnTriggerEnter(Collider& other) override {
        _lines.push_back("enter " + other.Object().Name());
        // Called after the line is noted, so what the handler causes is logged behind it. Most
        // tests leave it unset, so calling an empty action must do nothing.
        onEnter();
    }
    void OnTriggerExit(Collider& other) override { _lines.push_back("exit " + other.Object().Name()); }
    void OnCollisionEnter(Collider& other) override { _lines.push_back("bump " + other.Object().Name()); }
    void OnCollisionExit(Collider& other) override { _lines.push_back("part " + other.Object().Name()); }

    std::vector<std::string> _lines;

    BOOST_DESCRIBE_CLASS(TouchLog, (Component), (), (), ())
};

struct PhysicsTest : testing::Test {
    TestApp app{[](Registry& registry) {
        RegisterEngine(registry);
        registry.Add<TouchLog>();
    }};

    // Joins the names without a separator, in the order the query gives them: two hits read as
    // "ItemLate", none as an empty text.
    std::string NamesAt(Vec2 point) {
        std::string names;
        for (const Collider* collider : Physics::Current().OverlapPoint(point))
            names += collider->Object().Name();
        return names;
    }
};

TEST_F(PhysicsTest, ShapesFollowTurnsMirrorsAndScales) {
    // The outside point of a case is chosen to lie where a likely mistake, such as ignoring the
    // turn or filling a hole, would report a hit.
    struct Case {
        std::string object;
        Vec2 inside, outside;
    };
    // The turned box is 1 wide and 4 high. The mirrored one has its centre at 2 × -2 = -4 and
    // reaches from -5 to -3. A box without a size takes the sprite's 2 by 4. A circle under uneven
    // scale takes the larger factor: radius 2 holds (1.9, 0), while (1.5, 1.5) is 2.12 away. The
    // capsule's corners are rounded off, the L-shaped polygon keeps its notch, and the inner path
    // cuts a hole.
    const Case cases[] = {
        {"{BoxCollider: {size: [4, 1]}, rotation: 90}", {0.4f, 1.9f}, {1.9f, 0}},
        {"{BoxCollider: {size: 1, offset: [2, 0]}, scale: [-2, 1]}", {-4.9f, 0}, {4, 0}},
        {"{Sprite: {image: ui/star, size: [2, 4]}, BoxCollider: {}}", {0.9f, 1.9f}, {1.1f, 0}},
        {"{CircleCollider: 1, scale: [1, 2]}", {1.9f, 0}, {1.5f, 1.5f}},
        {"{CapsuleCollider: {size: [4, 2]}}", {1.9f, 0}, {1.9f, 0.9f}},
        {"{PolygonCollider: {points: [[0, 0], [3, 0], [3, 1], [1, 1], [1, 3], [0, 3]]}}", {0.5f, 2.5f}, {2, 2}},
        {"{PolygonCollider: {paths: [[[-4, -2], [4, -2], [0, 5]], [[-1, -1], [1, -1], [0, 1]]]}}", {2, -1}, {0, 0}},
    };
    for (const Case& shape : cases) {
        // Loading replaces the scene before it; otherwise the circle of one case would also answer
        // for the capsule of the next.
        app.Load("children: {A: " + shape.object + "}");
        EXPECT_EQ(NamesAt(shape.inside), "A") << shape.object;
        EXPECT_EQ(NamesAt(shape.outside), "") << shape.object;
    }
}

TEST_F(PhysicsTest, QueriesSeeChangesAtOnce) {
    app.Load("children: {Cart: {Body: {type: static}, children: {A: {CircleCollider: 1}}}}");
    // No step runs in this test, so each query must itself take in the move, the switch or the
    // scale made just before. The collider sits on a child and is moved through its parent.
    app.Object("Cart").SetPosition(Vec2(5, 0));
    EXPECT_EQ(NamesAt({0, 0}), "");
    EXPECT_EQ(NamesAt({5, 0}), "A");
    EXPECT_EQ(app.Get<Collider>("A").WorldBounds().Flat(), (Rect{{4, -1}, {6, 1}}));

    app.Get<Body>("Cart").simulated = false;
    EXPECT_EQ(NamesAt({5, 0}), "");
    app.Get<Body>("Cart").simulated = true;
    app.Object("Cart").SetLocalScale(0.f);
    // At scale zero no shape is left, so even the centre is a miss.
    EXPECT_EQ(NamesAt({5, 0}), "");
}

TEST_F(PhysicsTest, RaysGiveNearestFirstAndNoDirectionIsAPointQuery) {
    app.Load(R"(children:
      Far: {at: [8, 0], BoxCollider: {size: 2}}
      Near: {at: [4, 0], CapsuleCollider: {size: [1, 4]}}
      Behind: {at: [-4, 0], CircleCollider: 1})");
    const Physics& physics = Physics::Current();
    const std::vector<RayHit> hits = physics.Raycast({0, 0}, {3, 0});
    ASSERT_EQ(hits.size(), 2u);
    // Distance is in world units, whatever the length of the direction: the capsule is 1 wide, so
    // its near side is at 4 - 0.5 = 3.5. Near comes first although Far is declared before it, and
    // Behind is not hit.
    EXPECT_FLOAT_EQ(hits[0].distance, 3.5f);
    EXPECT_EQ(hits[1].point, Vec2(7, 0));
    // With a reach of 5 the box, whose side is at 7, drops out.
    EXPECT_EQ(physics.Raycast({0, 0}, {1, 0}, 5).size(), 1u);
    EXPECT_THAT(physics.Raycast({0, 0}, {}), IsEmpty());
    // Without a direction the start point alone counts: here it lies inside Behind, while at the
    // origin there is nothing.
    EXPECT_EQ(physics.Raycast({-4, 0.5f}, {}).size(), 1u);
}

TEST(Outline, OverlapsByCrossingOrByEnclosing) {
    const auto box = [](Vec2 low, Vec2 high) { return Outline{{{low, {high.x, low.y}, high, {low.x, high.y}}}}; };
    // In a cross no corner of either box lies inside the other, so only the crossing edges tell.
    EXPECT_TRUE(box({-3, -1}, {3, 1}).Overlaps(box({-1, -3}, {1, 3})));
    // Here no edges cross, so only the enclosed corners tell.
    EXPECT_TRUE(box({-1, -1}, {1, 1}).Overlaps(box({-3, -3}, {3, 3})));
    // A single point with radius 1 is a circle. From the corner (1, 1) to (1.8, 1.8) is 1.13, out
    // of reach; to (1.6, 1.6) it is 0.85.
    EXPECT_FALSE(box({0, 0}, {1, 1}).Overlaps({{{Vec2(1.8f, 1.8f)}}, 1}));
    EXPECT_TRUE(box({0, 0}, {1, 1}).Overlaps({{{Vec2(1.6f, 1.6f)}}, 1}));
}

TEST_F(PhysicsTest, ObjectsMovedByHandTouchAfterTheStepAndPartWhenSwitchedOff) {
    app.Load(R"(children:
      Item: {CircleCollider: {radius: 1, isTrigger: true}, TouchLog: {}}
      Slot: {at: [5, 0], BoxCollider: {size: 1}, TouchLog: {}})");
    TouchLog &item = app.Get<TouchLog>("Item"), &slot = app.Get<TouchLog>("Slot");
    // The circle now reaches x = 5 and the slot begins at 4.5, but the enter waits for a step.
    app.Object("Item").SetPosition(Vec2(4, 0));
    EXPECT_THAT(item.Take(), IsEmpty());
    app.Run(0.2f);
    EXPECT_THAT(item.Take(), ElementsAre("enter Slot"));

    app.Get<Collider>("Slot").SetEnabled(false);
    // Unlike an enter, the exit is told inside the call that switches the collider off.
    EXPECT_THAT(item.Take(), ElementsAre("exit Slot"));
    app.Get<Collider>("Slot").SetEnabled(true);
    app.Run(0.1f);
    app.Object("Item").Destroy();
    app.Run(0.1f);
    // The slot heard both rounds: the first ended by its own collider going off, the second by the
    // item being destroyed.
    EXPECT_THAT(slot.Take(), ElementsAre("enter Item", "exit Item", "enter Item", "exit Item"));
}

TEST_F(PhysicsTest, AHoldTakesItsCollidersOutOfTheWorldAndGivesThemBackAsTheirOwnSwitchesLeftThem) {
    app.Load(R"(children:
      Item: {CircleCollider: {radius: 1, isTrigger: true}, TouchLog: {}}
      Board:
        ColliderHold: {enabled: false}
        children:
          Slot: {BoxCollider: {size: 1}}
          Shut: {at: [0, 3], BoxCollider: {enabled: false, size: 1}})");
    TouchLog& item = app.Get<TouchLog>("Item");
    ColliderHold& hold = app.Get<ColliderHold>("Board");
    app.Run(0.1f);
    EXPECT_THAT(item.Take(), ElementsAre("enter Slot"));

    hold.SetEnabled(true);
    EXPECT_THAT(item.Take(), ElementsAre("exit Slot")) << "at once, as a collider switched off";
    EXPECT_EQ(NamesAt({0, 0}), "Item");
    // IsEnabled tells of the collider's own switch, which the hold leaves alone.
    EXPECT_TRUE(app.Get<Collider>("Slot").IsEnabled());
    // What the code switches on and off while held, or makes anew, stays out until the hold lets go.
    app.Get<Collider>("Shut").SetEnabled(true);
    app.Get<Collider>("Slot").SetEnabled(false);
    app.Object("Board").AddChild("Late").Add<CircleCollider>().radius = 0.2f;
    app.Run(0.1f);
    EXPECT_THAT(item.Take(), IsEmpty());
    EXPECT_EQ(NamesAt({0, 3}), "");
    EXPECT_EQ(NamesAt({0, 0}), "Item");

    hold.SetEnabled(false);
    app.Run(0.1f);
    // Shut was switched on during the hold, so it enters the world only now.
    EXPECT_EQ(NamesAt({0, 3}), "Shut");
    EXPECT_EQ(NamesAt({0, 0}), "ItemLate") << "the slot stays as its code left it, switched off";
    EXPECT_THAT(item.Take(), ElementsAre("enter Late"));
}

TEST_F(PhysicsTest, BothSidesHearAnEnterBeforeTheExitThatItsHandlerCauses) {
    app.Load(R"(children:
      Point: {CircleCollider: {isTrigger: true}, TouchLog: {}}
      Hero: {CircleCollider: {}, TouchLog: {}})");
    // Switches the collider off while the enter is still being told. Hero must hear the enter
    // first even so, and the exit after it.
    app.Get<TouchLog>("Point").onEnter = [&] { app.Get<Collider>("Point").SetEnabled(false); };
    app.Run(0.1f);
    EXPECT_THAT(app.Get<TouchLog>("Hero").Take(), ElementsAre("enter Point", "exit Point"));
}

TEST_F(PhysicsTest, SolidsMovedByHandReportBumpsToTheirBodyAndAreNotPushed) {
    app.Load(R"(children:
      Shark: {Body: {type: kinematic}, TouchLog: {}, children: {Jaw: {CircleCollider: 1}, Fin: {CircleCollider: 0.1}}}
      Bubble: {at: [5, 0], CircleCollider: 1})");
    app.Object("Bubble").SetPosition(Vec2(1.5f, 0));
    app.Run(0.2f);
    // The jaw and the bubble, 1 + 1 in radii, touch at 1.5 apart; the fin, 0.1 + 1, does not. The
    // log sits on the body's object and hears the bump of a collider on its child.
    EXPECT_THAT(app.Get<TouchLog>("Shark").Take(), ElementsAre("bump Bubble"));
    EXPECT_EQ(app.Object("Shark").Position(), Vec3());
}

TEST_F(PhysicsTest, ABodyFallsSmoothlyThroughATriggerIntoAConcaveBowl) {
    app.Load(R"(children:
      Ball: {at: [0.5, 4, 2], Body: {gravityScale: 0}, CircleCollider: 0.5, TouchLog: {}}
      Gate: {at: [0, 2], BoxCollider: {size: [4, 0.2], isTrigger: true}}
      Bowl: {PolygonCollider: {points: [[-3, 1], [-2, 1], [-2, -1], [2, -1], [2, 1], [3, 1], [3, -2], [-3, -2]]}})");
    Body& ball = app.Get<Body>("Ball");
    app.Run(0.5f);
    EXPECT_EQ(ball.Position().y, 4);

    ball.gravityScale = 2;
    // Lets the fall get under way before frames are compared one by one.
    app.Step(5);
    for (int frame = 0; frame < 15; ++frame) {
        const float height = ball.Position().y;
        app.Step();
        EXPECT_LT(ball.Position().y, height) << "it stood still in a frame without a step";
    }
    app.Run(2);
    // The bowl's inner floor is at -1 and the ball's radius is 0.5. A bowl filled in to its convex
    // hull would have stopped the ball at 1.5.
    EXPECT_NEAR(ball.Position().y, -0.5f, 0.03f);
    // Physics moves x and y only; the depth given in the scene must survive.
    EXPECT_EQ(ball.Object().Position().z, 2);
    EXPECT_THAT(app.Get<TouchLog>("Ball").Take(), ElementsAre("enter Gate", "exit Gate", "bump Bowl"));
}

TEST_F(PhysicsTest, ABounceIsReportedAndTimeScaleZeroStopsEverything) {
    app.Load(R"(children:
      Fish: {Body: {gravityScale: 0, velocity: [6, 0]}, CapsuleCollider: {size: [2, 1], bounciness: 1}, TouchLog: {}}
      Wall: {at: [4, 0], BoxCollider: {size: [1, 9]}})");
    app.Run(1);
    const Body& fish = app.Get<Body>("Fish");
    // The fish's nose starts at x = 1 and meets the wall's side at 3.5 after some 0.4 seconds, so
    // within the second it has turned round and also parted.
    EXPECT_NEAR(fish.velocity.x, -6, 0.1f);
    EXPECT_THAT(app.Get<TouchLog>("Fish").Take(), ElementsAre("bump Wall", "part Wall"));

    Time::SetScale(0);
    const Vec2 position = fish.Position();
    app.Run(1);
    EXPECT_EQ(fish.Position(), position);
}

TEST_F(PhysicsTest, AJointPullsItsAnchorToTheTargetOnlyWhileEnabled) {
    app.Load(R"(children:
      Car:
        scale: 2
        Body: {gravityScale: 0, freezeRotation: true, damping: 5}
        BoxCollider: {size: 1}
        TargetJoint: {anchor: [0.5, 0], target: [5, 3], frequency: 10})");
    Body& car = app.Get<Body>("Car");
    app.Run(1);
    // The scale of 2 puts the anchor 1 to the right of the body, which therefore rests at (5 - 1,
    // 3).
    EXPECT_LT(glm::distance(car.Position(), Vec2(4, 3)), 0.01f);

    car.freezeY = true;
    app.Get<TargetJoint>("Car").target = {-3, -3};
    app.Run(1);
    EXPECT_NEAR(car.Position().y, 3, 0.01f);
    // With y frozen only x follows the target: -3 - 1 = -4.
    EXPECT_NEAR(car.Position().x, -4, 0.05f);

    app.Get<TargetJoint>("Car").SetEnabled(false);
    car.SetPosition({9, 9});
    app.Run(1);
    EXPECT_LT(glm::distance(car.Position(), Vec2(9, 9)), 0.05f);
}

TEST_F(PhysicsTest, OddShapesAndMassesDoNotUpsetTheSimulation) {
    app.Load(R"(children:
      Shrinking: {at: [0, 3], Body: {mass: 0}, BoxCollider: {size: 1, offset: [9, 0]}, CapsuleCollider: {size: 1}}
      Sliver: {at: [3, 0], Body: {}, PolygonCollider: {points: [[0, 0], [1, 0], [2, 0], [2, 0], [1, 0.0001]]}}
      Bare: {Body: {angularVelocity: 90}, TargetJoint: {}})");
    // Goes through a mirrored scale and ever smaller ones down to nothing, with steps at each, on
    // a body without mass that must still fall.
    for (float scale : {1.f, -1.f, 0.1f, 0.011f, 0.001f, 0.f}) {
        app.Object("Shrinking").SetLocalScale(scale);
        app.Step(2);
    }
    EXPECT_LT(app.Object("Shrinking").Position().y, 3);
    // Six scales with two frames each give twelve frames, in which 90 a second makes about 15.
    // This body has no collider, and its joint must not hold its turning.
    EXPECT_NEAR(app.Object("Bare").LocalAngle(), 15, 3);
}

} // namespace
} // namespace Ruridid
