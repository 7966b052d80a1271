/*
 * Follows values, scene objects and physics bodies as joints pull them towards targets, and checks
 * when each joint reports that it arrived or ended. The service holds one joint per client, so
 * adding another for the same client replaces the first; several tests rest on that. The pointer
 * tests put a raycaster, events and a resolver on top and press on bodies, logging creation and
 * removal in the order in which they happen.
 */
#include "kit/KitFixture.h"
#include "kit/motions/MotionResolver.h"
#include "kit/movers/LerpMoverService.h"

namespace Ruridid {
namespace {

TEST(LerpEntry, CoversItsShareOfTheWayAndReportsEachArrivalOnce) {
    const auto value = std::make_shared<LerpClientFloat>(0);
    LerpEntry<float> entry(value, LerpConfig().Clone());
    std::vector<float> seenOnArrival;
    entry.onEqual += [&] { seenOnArrival.push_back(value->GetLerpPosition()); };
    entry.GetTarget().SetLerpPosition(8);
    entry.Update(0.05f);
    // 0.05 s covers half of the way from 0 to 8.
    EXPECT_EQ(value->GetLerpPosition(), 4);
    entry.Update(1);
    entry.Update(1);
    EXPECT_EQ(value->GetLerpPosition(), 8);
    // The handler reads 4 and not 8, because arrival is reported before the last step is written
    // to the client. The second long update adds no further entry.
    EXPECT_THAT(seenOnArrival, testing::ElementsAre(4));
    EXPECT_THAT([] { LerpFunctionFactory::GetLerpFunction<int>(); },
                testing::ThrowsMessage<InvalidOperationError>("type int not supported in Lerp module"));
}

class Movers : public KitFixture {
protected:
    void SetUp() override { Stage("  Thing: {Body3D: {}}"); }
    LerpMoverService& Service() { return LerpMoverService::ByTag("LerpService"); }
    SceneObject& Thing() { return app.Object("Thing"); }
};

TEST_F(Movers, AJointEndsOnArrivalOrAtOnceOrSilentlyWhenReplaced) {
    const auto client = std::make_shared<LerpClientTransform>(Thing());
    std::string finished;
    const auto start = [&](char name, float x) {
        auto joint = Service().AddJoint(client);
        joint.SetTargetPosition({x, 0, 0});
        joint.OnFinish() += [&finished, name] { finished += name; };
        return joint;
    };
    // Remove lets a joint live until it arrives. The joint a is replaced by b before that and ends
    // without a report, while b goes on to 3 and then finishes.
    start('a', -5).Remove();
    start('b', 3).Remove();
    app.Step();
    EXPECT_EQ(finished, "");
    app.Run(2);
    // Terminate ends the joint at once: c is reported though the object stays at 3 and doesn't go
    // on to 9.
    start('c', 9).Terminate(TerminateFlags::None);
    app.Step();
    EXPECT_EQ(finished, "bc");
    EXPECT_THAT(Thing().Position(), IsAt(3, 0));

    start('d', 0);
    Thing().Destroy();
    app.Step(2);
    // A joint whose object is destroyed leaves the service by itself.
    EXPECT_EQ(Service().JointCount(), 0u);
}

TEST_F(Movers, AHandlerMayReplaceJointsDuringAStep) {
    const auto first = std::make_shared<LerpClientFloat>(), second = std::make_shared<LerpClientFloat>();
    Service().AddJoint(first).SetTargetPosition(1);
    auto joint = Service().AddJoint(second);
    // No target is set for this joint, so it counts as arrived in the very first step, and the
    // handler swaps both joints while the service is still working through them.
    joint.OnEqual() += [&] {
        Service().AddJoint(first);
        Service().AddJoint(second);
    };
    app.Step();
    // The joint with target 1 was replaced before its movement took hold, so the value is still 0.
    // The replacements take the old places, which keeps the count at 2.
    EXPECT_EQ(first->GetLerpPosition(), 0);
    EXPECT_EQ(Service().JointCount(), 2u);
}

TEST_F(Movers, AVelocityJointSteersABodyWithinItsLimits) {
    auto& body = Thing().Get<Body3D>();
    auto joint = Service().AddJoint(std::make_shared<LerpClientVelocityRigidbody>(body));
    joint.SetTargetPosition({4, 0, 0});
    app.Run(0.05f);
    // At 4 units from the target the body moves at 20 units a second.
    EXPECT_THAT(body.velocity, IsAt(20, 0));
    app.Run(1);
    EXPECT_THAT(body.Position(), IsAt(4, 0));
    EXPECT_EQ(body.velocity, Vec3());

    body.velocity = {0, 30, 0};
    joint.Terminate(TerminateFlags::None);
    // Ending without a flag leaves the body some momentum but cuts it from 30 to 5 in the same
    // direction; ResetInertia takes away the rest. The handle still accepts a call after the joint
    // has ended.
    EXPECT_THAT(body.velocity, IsAt(0, 5));
    joint.Terminate(TerminateFlags::ResetInertia);
    EXPECT_EQ(body.velocity, Vec3());
}

TEST_F(Movers, AnAngularJointTurnsABodyToItsTarget) {
    const auto target = std::make_shared<LerpClient<Quat>>(FromEuler({0, 0, 92}));
    Service().AddJoint(std::make_shared<LerpClientAgularVelocityRigidbody>(Thing().Get<Body3D>()), target);
    app.Run(2);
    // The wide tolerance of 6 degrees asks only that the body turns to about the target.
    EXPECT_NEAR(ToEuler(Thing().Rotation()).z, 92, 6);
}

class PointerJoints : public KitFixture {
protected:
    void SetUp() override {
        // Gravity is off and rotation frozen, so a toy moves only when pulled, and a pull away
        // from its centre can't turn it. The resolver logs for both toys, but the joint events
        // only for Toy1.
        Stage(R"(
  Eye: {at: [0, 0, -10], Camera: {}, PhysicsRaycaster: {enabled: false}, MotionRaycaster: {}, MotionEventTransform: {}}
  Toys:
    MotionEvents: {}
    MotionResolver: {}
    repeat: {name: Toy, each: [[0, 0], [-5, 0]], Body: {gravityScale: 0, freezeRotation: true}, BoxCollider: {size: 2},
             PointerJointEvents: {}})");
        auto& resolver = app.Get<MotionResolver>("Toys");
        resolver.jointCreate += [this](MotionResolver&, const auto&) { events += "create "; };
        resolver.jointRemove += [this](MotionResolver&, const auto&) { events += "remove "; };
        app.Get<PointerJointEvents>("Toy1").jointCreate += [this](const auto&) { events += "taken "; };
        app.Get<PointerJointEvents>("Toy1").jointRemove += [this](const auto&) { events += "left "; };
    }

    std::string events;
};

TEST_F(PointerJoints, OneFingerPullsThePointThatItTook) {
    Press({0.5f, 0.5f});
    // A second finger on the other toy, while the first one holds Toy1: no further "create" may
    // appear in the log.
    Press({-5, 0}, 1);
    MoveTo({3.5f, 2.5f});
    app.Run(1);
    // The toy was taken 0.5 right of and above its centre, so with the finger at (3.5, 2.5) the
    // centre comes to (3, 2).
    EXPECT_THAT(app.Object("Toy1").Position(), IsAt(3, 2, 0.05f));
    Release();
    Press({3, 2});
    EXPECT_EQ(app.Object("Toy1").FindAll<TargetJoint>().size(), 1u);
    app.Get<MotionEvents>("Toys").SetEnabled(false);
    // On a release the resolver reports before the toy does; when MotionEvents is disabled, the
    // toy comes first.
    EXPECT_EQ(events, "taken create remove left taken create left remove ");
}

TEST_F(PointerJoints, AHeldBodyMayBeDestroyedOrTheFocusLost) {
    Press({0, 0});
    app.Object("Toy1").Destroy();
    MoveTo({2, 2});
    Release();
    events.clear();
    Press({-5, 0});
    app->SetFocus(false);
    // The focus loss drops the joint without a release. This is the other toy, which has no
    // handlers of its own, so only the resolver's entries appear.
    EXPECT_EQ(events, "create remove ");
}

} // namespace
} // namespace Ruridid
