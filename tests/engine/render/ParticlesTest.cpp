/*
 * Runs small particle scenes for set times and checks live counts and bounds against their
 * settings.
 */
#include "engine/render/Particles.h"
#include "engine/Engine.h"
#include "support/TestApp.h"

namespace Ruridid {
namespace {

TEST(ParticlesTest, PlayStopAndClearReachTheSystemsBelow) {
    TestApp app(RegisterEngine);
    app.Load("{Particles: {rate: 10, lifetime: 2}, children: {Burst: {Particles: {burst: 7, lifetime: 2}}}}");
    Particles &stream = app.Get<Particles>(), &burst = app.Get<Particles>("Burst");
    app.Run(1);
    EXPECT_FALSE(stream.IsPlaying());

    stream.Play();
    // At 10 a second, 1.05 s falls midway between the tenth particle and the eleventh, clear of
    // rounding.
    app.Run(1.05f);
    EXPECT_EQ(stream.Count(), 10);
    EXPECT_EQ(burst.Count(), 7);

    stream.Stop();
    // The oldest particle is now at most 1.55 s old, within its 2 s lifetime.
    app.Run(0.5f);
    EXPECT_EQ(stream.Count(), 10);
    app.Run(2);
    EXPECT_FALSE(stream.IsPlaying() || burst.IsPlaying());

    stream.Play();
    app.Step();
    EXPECT_EQ(burst.Count(), 7);
    stream.Clear();
    EXPECT_EQ(burst.Count(), 0);
}

TEST(ParticlesTest, TheAreaIsLocalButSpeedsAreNotAndStoppedTimeHolds) {
    TestApp app(RegisterEngine);
    app.Load("{scale: 0.01, Particles: {autoplay: true, burst: 200, area: [400, 0], spread: 0, speed: 2, size: 0, "
             "lifetime: 9}}");
    app.Run(1);
    Time::SetScale(0);
    app.Run(1);
    // The width is 400 * 0.01 = 4, but speed 2 is unscaled: one second of running time lifts the
    // particles by 2, not 0.02.
    const Bounds bounds = app.Get<Particles>().WorldBounds();
    EXPECT_NEAR(bounds.Size().x, 4, 0.2f);
    EXPECT_NEAR(bounds.Center().y, 2, 0.05f);
}

} // namespace
} // namespace Ruridid
