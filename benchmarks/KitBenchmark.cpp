/*
 * Times the path of a pointer move through the kit, for tracing a letter and for erasing a
 * picture. Stage loads one template into a small scene, and the benchmark shows it through its
 * presenter and lets it settle for 120 frames. It then presses the pointer once and sends moves in
 * the timed loop, without stepping the app. Each benchmark counts the events that come out and
 * reports an error if too few did, since ignored moves would look fast.
 */
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/View.h"
#include "engine/scene/App.h"
#include "engine/scene/World.h"
#include "kit/Kit.h"
#include "kit/imageerase/ImageView.h"
#include "kit/learnwrite/SplineSlider.h"
#include "kit/learnwrite/WriteTarget.h"

#include <benchmark/benchmark.h>

namespace Ruridid {
namespace {

/// An app that shows one of the kit's templates.
class Stage {
public:
    explicit Stage(const std::string& address) {
        RegisterKit(_registry);
        // The App is built in place only now, because it has to be given a registry that is
        // already filled.
        _app.emplace(_registry);
        Assets::Current().Provide("scenes/stage.yaml", "use: templates/kit/demo\n"
                                                       "children:\n"
                                                       "  Audio: {use: templates/audio-service}\n"
                                                       "  Subject: {use: " +
                                                           address + "}");
        World::Current().LoadScene("stage");
    }

    // The result is dereferenced unchecked, so the template must contain a T.
    template <class T>
    T& The() const {
        return *World::Current().Find<T>();
    }
    void Settle() {
        for (int frame = 0; frame < 120; ++frame)
            _app->Step(1.f / 60);
    }

private:
    // Declared before the App, so that it is destroyed after it.
    Registry _registry;
    std::optional<App> _app;
};

Vec2 OnScreen(Vec3 world) {
    return Vec2(View::Current().WorldToScreen(world));
}

/// From the raw pointer event to the new amount: to and fro along the longest bent stroke.
void TracingPointerMove(benchmark::State& state) {
    Stage stage("templates/letters/tracing/_o");
    WriteTargetPresenter& letter = stage.The<WriteTargetView>().GetPresenter();
    letter.Show().Forget();
    letter.RunScenarioByParts().Forget();
    stage.Settle();

    const auto way = stage.The<TovuSpline>().MeasureInWorld(8);
    int accepted = 0;
    stage.The<SplineSlider>().onUpdateAmount += [&](float) { ++accepted; };
    Input::Current().PointerDown(0, OnScreen(way.GetPoint(0).position));
    float time = 0;
    for (auto _ : state) {
        // The cosine carries the distance from 0.2 to 10.2 and back in about 314 moves. Wrapping
        // at a full turn keeps the path free of jumps.
        time = Repeat(time + 0.02f, 2 * kPi);
        Input::Current().PointerMove(0, OnScreen(way.GetPoint(5.2f - 5 * std::cos(time)).position));
    }
    if (accepted < state.iterations() / 2)
        state.SkipWithError("the finger lost the stroke");
}
BENCHMARK(TracingPointerMove)->Unit(benchmark::kMicrosecond);

/// From the raw pointer event to the new vertex colours: round and round, with about half of the cover gone.
void ErasingPointerMove(benchmark::State& state) {
    Stage stage("templates/kit/erase-picture");
    ImagePresenter& picture = stage.The<ImageView>().GetPresenter();
    picture.animator->Show().Forget();
    stage.Settle();

    int touches = 0;
    stage.The<ImageView>().drag += [&](const Ray&) { ++touches; };
    // The press lands where the circle of radius 1.6 begins, at angle 0; a round then takes about
    // 63 moves.
    Input::Current().PointerDown(0, OnScreen({1.6f, 0, 0}));
    float angle = 0;
    for (auto _ : state) {
        angle = Repeat(angle + 0.1f, 2 * kPi);
        Input::Current().PointerMove(0, OnScreen(Vec3(std::cos(angle), std::sin(angle), 0) * 1.6f));
        // No frame is stepped in this loop, so the presenter is updated by hand.
        picture.Update(1.f / 60);
    }
    if (touches < state.iterations())
        state.SkipWithError("the finger stopped erasing");
}
BENCHMARK(ErasingPointerMove)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Ruridid
