/*
 * Times whole app frames under different kinds of animation: tweens, looping, ended and idle
 * components, and a list of cards taking new states. Each benchmark builds a registry and then an
 * App on it, fills the world, and steps the App by a sixtieth of a second in the timed loop.
 * Objects come either from direct calls or from a YAML scene handed to Assets under the path that
 * LoadScene then finds by its short name, so Provide has to come first.
 */
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/render/Sprite.h"
#include "engine/scene/App.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

namespace Ruridid {
namespace {

constexpr int kObjects = 2000;

void FrameWithTweenedSprites(benchmark::State& state) {
    const Registry registry;
    App app(registry);
    for (int i = 0; i < kObjects; ++i) {
        SceneObject& object = SceneObject::Create("Sprite");
        object.Add<Sprite>();
        // Targets repeat over a grid of 16 by 9: object 17 goes to (1, 8). The loops have no end,
        // so every timed frame has all the tweens to move.
        Tween::Move(object, Vec2(i % 16, i % 9), 1).SetLoops(Tween::kForever, LoopMode::BackAndForth);
    }
    for (auto _ : state)
        app.Step(1.f / 60);
}
BENCHMARK(FrameWithTweenedSprites)->Unit(benchmark::kMicrosecond);

void FrameWithObjects(benchmark::State& state, const char* component) {
    Registry registry;
    // The scene names its components in text, so their classes have to be registered before it is
    // loaded.
    RegisterEngine(registry);
    App app(registry);
    // Doubled braces stand for single ones: the Idle case gives "repeat: {count: 2000, Idle:
    // {sway: 3, bob: 0.1}}".
    Assets::Current().Provide("scenes/crowd.yaml", Format("repeat: {{count: {0}, {1}}}", kObjects, component));
    World::Current().LoadScene("crowd");
    // Work done once in the first frames stays out of the measurement.
    for (int i = 0; i < 5; ++i)
        app.Step(1.f / 60);
    for (auto _ : state)
        app.Step(1.f / 60);
}
BENCHMARK_CAPTURE(FrameWithObjects, LoopingAnimators,
                  "Animator: {states: {Sway: {loop: true, seconds: 2, turn: -5 > 5 > -5, dy: 0 > 1 > 0}}}")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameWithObjects, EndedAnimators, "Animator: {states: {Shown: {zoom: 1}}}")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameWithObjects, Idle, "Idle: {sway: 3, bob: 0.1}")->Unit(benchmark::kMicrosecond);

/// The first frames after a scene switch for a list of 200 cards, each told its state while time stood still: a child
/// switched on, a picture and a colour set. They take their states during the switch, and these frames play them.
void CardsTakingTheirStates(benchmark::State& state) {
    Registry registry;
    RegisterEngine(registry);
    App app(registry);
    Assets::Current().Provide("scenes/cards.yaml", R"(
repeat:
  count: 200
  Image: {}
  Animator:
    states:
      None: {index: 0, Here.active: false}
      Done: {index: 1, Here.active: false, Mark.image: ui/star, Mark.color: white}
      Current: {index: 2, Here.active: true, Mark.image: ui/star-empty, Mark.color: white}
  children:
    Here: {active: false, children: {Rays: {Image: {}}, Arrow: {Image: {}}}}
    Mark: {Image: {}}
)");
    for (auto _ : state) {
        state.PauseTiming();
        Time::SetScale(0);
        World::Current().LoadScene("cards");
        int index = 0;
        // The index grows only for children with an Animator, so these get 1, 2, 1, 2 and so on:
        // Done and Current by turns, never None.
        for (SceneObject* card : World::Current().SceneRoot().Children())
            if (Animator* animator = card->Find<Animator>())
                animator->SetInteger("StateIndex", 1 + index++ % 2);
        for (int i = 0; i < 3; ++i)
            app.Step(1.f / 60);
        // The scale outlives the iteration, so it is set back before timing resumes; left at 0,
        // the timed frames would play nothing.
        Time::SetScale(1);
        state.ResumeTiming();
        for (int i = 0; i < 3; ++i)
            app.Step(1.f / 60);
    }
}
BENCHMARK(CardsTakingTheirStates)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Ruridid
