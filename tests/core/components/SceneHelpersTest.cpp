#include "core/components/SceneHelpers.h"
#include "core/Core.h"
#include "core/components/UiHelpers.h"
#include "engine/physics/Collider.h"
#include "engine/text/Text.h"
#include "support/TestApp.h"

namespace Ruridid {
namespace {

struct SceneHelpersTest : testing::Test {
    Particles& LoadSparksUnderCanvas(const std::string& trigger) {
        app.Load("children: {Ui: {Canvas: {}, CanvasGroup: {alpha: 0.5}, children: {Sparks: {Particles: {rate: 60}, "
                 "ParticlesTriggerByCanvas: " +
                 trigger + "}}}}");
        app.Step(5);
        return app.Get<Particles>("Sparks");
    }

    TestApp app{RegisterCore};
};

TEST_F(SceneHelpersTest, FollowersSwitchWithTheirComponent) {
    app.Load(R"(children:
  Thing:
    Image: {}
    ImageMaterialReplaceTrigger: {_replace: {blend: add}}
    Collider2DGroup: {}
    ParticlesTrigger: {}
    children:
      Shown: {CircleCollider: {enabled: false}, Particles: {rate: 60}}
      Off: {CircleCollider: {enabled: false}, active: false})");
    app.Step(5);
    const Particles& particles = app.Get<Particles>("Shown");
    EXPECT_TRUE(app.Get<Collider>("Shown").IsEnabled());
    EXPECT_FALSE(app.Get<Collider>("Off").IsEnabled());
    EXPECT_EQ(app.Get<Image>("Thing").material->blend, Blend::Add);

    for (Component* component : app.Object("Thing").Components())
        component->SetEnabled(false);
    EXPECT_FALSE(app.Get<Collider>("Shown").IsEnabled());
    EXPECT_EQ(app.Get<Image>("Thing").material, nullptr);
    EXPECT_FALSE(particles.IsEmitting());
    EXPECT_GT(particles.Count(), 0);
}

TEST_F(SceneHelpersTest, ParticlesRunOnlyAboveTheCutOffAndVanishWithTheirCanvas) {
    const Particles& particles = LoadSparksUnderCanvas("{}");
    EXPECT_FALSE(particles.IsPlaying());
    app.Get<CanvasGroup>("Ui").alpha = 0.51f;
    app.Step(5);
    EXPECT_GT(particles.Count(), 0);
    app.Get<Canvas>("Ui").SetEnabled(false);
    app.Step();
    EXPECT_FALSE(particles.IsPlaying());
}

TEST_F(SceneHelpersTest, BlendedParticlesFadeInsteadOfStopping) {
    const Particles& particles = LoadSparksUnderCanvas("{_blendMaterial: true}");
    EXPECT_TRUE(particles.IsEmitting());
    EXPECT_EQ(particles.material->GetColor("_Color"), Color().WithAlpha(0.5f));
}

TEST_F(SceneHelpersTest, ARectangleCopiesOnlyTheChosenSide) {
    app.Load("children: {A: {UiRect: {size: [30, 40]}}, B: {UiRect: {size: [1, 2]}, "
             "RectTransformDuplicate: {_origin: A, _duplicates: [B], _applyHeight: false}}}");
    app.Step();
    EXPECT_EQ(app.Get<UiRect>("B").Size(), Vec2(30, 2));
}

TEST_F(SceneHelpersTest, TheCounterShowsTheRateAfterTenUnscaledFrames) {
    app.Load("children: {Rate: {Text: {}, TovuFpsCounter: {}}}");
    Time::SetScale(0);
    app.Step(9);
    EXPECT_EQ(app.Get<Text>("Rate").GetText(), "");
    app.Step();
    EXPECT_EQ(app.Get<Text>("Rate").GetText(), "60");
}

} // namespace
} // namespace Ruridid
