/*
 * Runs tweens on two bare objects, a and b, and compares their places after exact amounts of time.
 * The fixture's Run steps whole frames, so a test starts its tweens, runs part of their time,
 * changes or kills something, and runs the rest. A tween given no ease follows out-quad, which
 * several expected numbers rest on. Callbacks append to local strings, lists or counters to show
 * order and number.
 */
#include "engine/animation/Tween.h"
#include "engine/Engine.h"
#include "engine/base/Errors.h"
#include "engine/render/DrawScope.h"
#include "support/TestApp.h"

namespace Ruridid {
namespace {

using testing::ElementsAre;

struct TweenTest : testing::Test {
    /// Frames of 1/32 s add up without rounding.
    void Run(float seconds) {
        // The count is cut down to whole frames, so seconds should be a multiple of 1/32; 0.25
        // gives 8 frames, and anything below 1/32 gives none.
        for (int frames = int(seconds * 32); frames > 0; --frames)
            app->Step(1.f / 32);
    }
    float X() const { return a.LocalPosition().x; }

    // Has to stand before a and b: members are initialised in this order, and the objects are
    // created in the running app.
    TestApp app{RegisterEngine};
    SceneObject& a = SceneObject::Create("A");
    SceneObject& b = SceneObject::Create("B");
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const auto& [name, value] : TypeOf<Ease>().enumerators) {
        const auto ease = Ease(value);
        EXPECT_EQ(Evaluate(ease, 0), 0) << name;
        EXPECT_EQ(Evaluate(ease, 1), 1) << name;
        // Step is left out because it jumps by design. For the others, a thousandth of the time
        // may change the value by at most 0.05.
        for (int i = 0; i < 1000 && ease != Ease::Step; ++i)
            ASSERT_NEAR(Evaluate(ease, float(i) / 1000), Evaluate(ease, float(i + 1) / 1000), 0.05) << name << i;
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::InCubic, 0.5f), 0.125f);
    // Second half of the curve: 1 - 2 * 0.25 * 0.25 = 0.875.
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 0.75f), 0.875f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
    const Tween tween = Tween::MoveX(a, 0.7f, 1).SetDelay(0.5f);
    Run(0.25f);
    // Moved during the delay, so the tween must start from -3.3 and not from 0. Halfway it is at
    // -3.3 + 4 * 0.75 = -0.3, and y is left alone.
    a.SetLocalPosition(Vec2(-3.3f, 2));
    Run(0.75f);
    EXPECT_NEAR(X(), -0.3f, 1e-5) << "out-quad has covered three quarters at half time";
    Run(0.5f);
    EXPECT_EQ(a.LocalPosition(), Vec3(0.7f, 2, 0));
    EXPECT_TRUE(tween.IsCompleted());
}

TEST_F(TweenTest, ACurveDecidesWhereItEnds) {
    Tween::Scale(a, 3.f, 1).SetEase(Curve::FromData(Data::Parse("[[0, 0], [1, 1], [2, 0.5, linear]]", "c.yaml")));
    // The curve's two units are stretched over the one second, so half time is its key at 1 and
    // the scale is the full 3. It ends at 0.5, halfway from 1 to 3.
    Run(0.5f);
    EXPECT_FLOAT_EQ(a.LocalScale().x, 3);
    Run(0.5f);
    EXPECT_FLOAT_EQ(a.LocalScale().x, 2);
    EXPECT_THROW(Curve::FromData(Data::Parse("[[1, 0], [0, 1]]", "c.yaml")), ContentError);
}

TEST_F(TweenTest, RotatesTheShortWayAndShakesAndJumpsReturn) {
    a.SetLocalAngle(350);
    Tween::RotateLocal(a, {0, 0, 10}, 1).SetEase(Ease::Linear);
    Tween::Jump(a, {4, 0, 0}, 2, 1, 1);
    Tween::ShakePosition(b, 1, 0.2f);
    Run(0.5f);
    // From 350 the short way to 10 is 20 degrees forward, and the angle is not wrapped, so the
    // middle reads 360.
    EXPECT_FLOAT_EQ(a.LocalAngle(), 360);
    EXPECT_EQ(a.Position(), Vec3(2, 2, 0));
    EXPECT_NE(b.Position(), Vec3());
    Run(0.5f);
    EXPECT_EQ(a.Position(), Vec3(4, 0, 0));
    EXPECT_EQ(b.Position(), Vec3());
}

TEST_F(TweenTest, ASequenceRunsItsStepsInOrderEvenWithinOneFrame) {
    std::vector<float> seen;
    const auto note = [&] { seen.push_back(X()); };
    const Tween inner = Tween::Sequence().Append(Tween::MoveX(a, 2, 0.001f)).AppendCallback(note);
    Tween::Sequence()
        .AppendCallback(note)
        .Append(Tween::MoveX(a, 1, 0))
        .AppendCallback(note)
        .Append(inner)
        .AppendInterval(0.001f)
        .Append(Tween::MoveX(a, 3, 0.001f))
        .OnComplete(note);
    app.Step();
    // Each step must finish before the next one reads its start, although the whole sequence lasts
    // only 0.003 s.
    EXPECT_THAT(seen, ElementsAre(0, 1, 2, 3));
}

TEST_F(TweenTest, AJoinedStepStartsWithTheLastOnePlusItsDelay) {
    const Tween sequence = Tween::Sequence();
    for (int k = 0; k < 4; ++k)
        sequence.Join(Tween::MoveX(a, 1, 1).SetDelay(float(k)));
    // Each joined step counts its delay from the start of the one before: they start at 0, 1, 3
    // and 6, and the last takes 1 s more.
    EXPECT_EQ(sequence.GetDuration(), 7);
    EXPECT_THROW(sequence.Append(Tween::MoveX(a, 1, 1).SetLoops(Tween::kForever)), InvalidOperationError);
}

TEST_F(TweenTest, LoopsRestartOrGoBack) {
    int calls = 0;
    Tween::Sequence()
        .AppendCallback([&] { ++calls; })
        .Append(Tween::MoveX(a, 1, 0.5f).SetEase(Ease::Linear))
        .Append(Tween::MoveX(a, 3, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2);
    Tween::MoveX(b, 4, 1).SetEase(Ease::Linear).SetLoops(2, LoopMode::BackAndForth);
    Run(1.25f);
    // The second pass is halfway through its first step and runs from the remembered 0 again, not
    // from the 3 where the first pass ended.
    EXPECT_EQ(X(), 0.5f);
    EXPECT_EQ(b.Position().x, 3);
    Run(1);
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(b.Position().x, 0);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, KillingLeavesItWhereItIsAndSkipsCompletion) {
    std::string heard;
    const auto start = [&](SceneObject& object) {
        return Tween::MoveX(object, 8, 1).OnComplete([&] { heard += 'c'; }).OnKill([&] { heard += 'k'; });
    };
    start(a);
    const Tween named = start(b).SetId("fly"), spared = start(b);
    Run(0.5f);
    Tween::KillAll(a);
    Tween::KillAll("fly");
    EXPECT_FALSE(named.IsAlive());
    EXPECT_TRUE(spared.IsAlive());
    Run(0.5f);
    EXPECT_EQ(X(), 6);
    // The two killed tweens give k alone; the spared one completes first and is then let go, which
    // gives c and k.
    EXPECT_EQ(heard, "kkck");
}

TEST_F(TweenTest, ADeadTargetKillsItsTweensButNotASequenceWithOtherTargets) {
    const Tween alone = Tween::Fade(a.Add<AlphaGroup>(), 0, 1);
    const Tween only = Tween::Sequence().Append(Tween::MoveY(a, 1, 1)).AppendCallback([] { FAIL(); });
    const Tween both = Tween::Sequence().Append(Tween::MoveX(a, 1, 0.5f)).Append(Tween::MoveX(b, 1, 0.5f));
    Run(0.25f);
    a.Destroy();
    Run(0.75f);
    EXPECT_FALSE(alone.IsAlive() || alone.IsCompleted() || only.IsAlive());
    // The part that moved the dead object still takes its time, after which the part for b runs to
    // its end.
    EXPECT_TRUE(both.IsCompleted());
}

TEST_F(TweenTest, OnlyUnscaledTweensRunInAPause) {
    Time::SetScale(0);
    Tween::MoveX(a, 1, 0.25f);
    Tween::MoveX(b, 1, 0.25f).SetUnscaled().SetLate();
    Run(0.25f);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(b.Position().x, 1);
}

TEST_F(TweenTest, CallbacksMayThrowKillAndStartTweens) {
    Tween tween = Tween::MoveX(a, 1, 0).OnComplete([] { throw ArgumentError("broken"); });
    tween.OnComplete([&] {
        // The tween gives up its last handle and kills itself inside its own callback, then starts
        // many others, so whatever holds the tweens has to bear being changed while it is stepped.
        std::exchange(tween, {}).Kill();
        for (int i = 0; i < 100; ++i)
            Tween::MoveX(a, 5, 0);
    });
    app.Step(2);
    EXPECT_EQ(X(), 5);
    // The first callback's exception is recorded once and does not keep the second from being
    // called.
    EXPECT_EQ(app.TakeErrors().size(), 1u);
}

} // namespace
} // namespace Ruridid
