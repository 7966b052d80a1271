#include "engine/Engine.h"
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
        Tween::Move(object, Vec2(i % 16, i % 9), 1).SetLoops(Tween::kForever, LoopMode::BackAndForth);
    }
    for (auto _ : state)
        app.Step(1.f / 60);
}
BENCHMARK(FrameWithTweenedSprites)->Unit(benchmark::kMicrosecond);

void FrameWithObjects(benchmark::State& state, const char* component) {
    Registry registry;
    RegisterEngine(registry);
    App app(registry);
    Assets::Current().Provide("scenes/crowd.yaml", Format("repeat: {{count: {0}, {1}}}", kObjects, component));
    World::Current().LoadScene("crowd");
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

} // namespace
} // namespace Ruridid
