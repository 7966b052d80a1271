#include "app/Features.h"
#include "app/Launch.h"
#include "engine/animation/Tween.h"
#include "engine/render/Bitmap.h"
#include "engine/render/ScenePass.h"
#include "engine/render/Sprite.h"
#include "engine/render/Window.h"
#include "engine/scene/App.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Ruridid {
namespace {

constexpr float kFrame = 1.f / 60;
/// Enough for the loading screen to go.
constexpr int kSettlingFrames = 180;

void AddTweenedSprites() {
    const auto picture = Assets::Current().Load<Picture>("ui/star");
    const auto somewhere = [] { return Random::Shared().InsideUnitCircle() * Vec2(8.5f, 4.7f); };
    for (int i = 0; i < 2000; ++i) {
        SceneObject& object = SceneObject::Create("Star");
        object.Add<Sprite>().image = picture;
        object.SetPosition(somewhere());
        object.SetLocalScale(0.2f);
        Tween::Move(object, somewhere(), 2).SetLoops(Tween::kForever, LoopMode::BackAndForth);
    }
}

/// All that the main thread does before the graphics driver takes over.
void TweenedSpritesStepAndBatch(benchmark::State& state) {
    const Registry registry;
    App app(registry);
    AddTweenedSprites();
    ScenePass pass;
    DrawList list(View::Current());
    for (auto _ : state) {
        app.Step(kFrame);
        list.Reset(View::Current());
        pass.Fill(list);
    }
    state.counters["draw_calls"] = double(list.Batches().size());
}
BENCHMARK(TweenedSpritesStepAndBatch)->Unit(benchmark::kMillisecond);

void WholeFrame(benchmark::State& state, void (*populate)()) {
    Registry registry;
    RegisterFeatures(registry);
    App app(registry);
    Window window({.mode = WindowMode::Offscreen});
    populate();
    for (int i = 0; i < kSettlingFrames; ++i)
        app.Step(kFrame);
    window.Capture();
    for (auto _ : state) {
        app.Step(kFrame);
        window.Draw();
    }
    state.counters["draw_calls"] = window.DrawCalls();
}
BENCHMARK_CAPTURE(WholeFrame, TweenedSprites, AddTweenedSprites)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(WholeFrame, Gallery, [] { Launch("gallery"); })->Unit(benchmark::kMillisecond)->UseRealTime();

/// The map's logic at rest, each frame after a real drawing, as in the app, which leaves the caches cold.
void MapLogicAfterDrawing(benchmark::State& state) {
    Registry registry;
    RegisterFeatures(registry);
    App app(registry);
    Window window({.mode = WindowMode::Offscreen});
    Launch("game-map");
    for (int i = 0; i < 3 * kSettlingFrames; ++i) {
        app.Step(kFrame);
        window.Draw();
    }
    for (auto _ : state) {
        window.Draw();
        const auto start = std::chrono::steady_clock::now();
        app.Step(kFrame);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(MapLogicAfterDrawing)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(300);

/// From nothing to the first finished frame, without the loading of the program itself.
void FirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Registry registry;
        RegisterFeatures(registry);
        App app(registry);
        Window window({.mode = WindowMode::Offscreen});
        Launch("gallery");
        app.Step(kFrame);
        window.Draw();
    }
}
BENCHMARK(FirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

/// A photo-like picture as wide as a backdrop, with a soft edge that is partly transparent.
Bitmap Backdrop() {
    Bitmap picture(1920, 1152);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            picture.Set(x, y, {uint8_t(x * 7), uint8_t(y * 3), uint8_t(x ^ y), uint8_t(y < 1000 ? 255 : 1152 - y)});
    return picture;
}

/// What the decoding of a backdrop shown at a screen scale of five sixths costs after the file is read.
void ShrinkBackdrop(benchmark::State& state) {
    const Bitmap picture = Backdrop();
    for (auto _ : state)
        benchmark::DoNotOptimize(picture.Shrunk({1600, 960}));
}
BENCHMARK(ShrinkBackdrop)->Unit(benchmark::kMillisecond);

void PremultiplyBackdrop(benchmark::State& state) {
    const Bitmap picture = Backdrop();
    for (auto _ : state) {
        Bitmap copy = picture;
        copy.PremultiplyAlpha();
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(PremultiplyBackdrop)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Ruridid
