#include "engine/input/Input.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"

#include <benchmark/benchmark.h>

namespace Ruridid {
namespace {

/// A strip like the map's: 100 cards in a row, each a button with four pictures, 500 rectangles in all.
SceneObject& BuildStrip() {
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<UiRaycaster>();
    SceneObject& strip = canvas.AddChild("Strip");
    strip.Add<Row>();
    for (int i = 0; i < 100; ++i) {
        SceneObject& card = strip.AddChild("Card");
        card.Add<UiRect>().size = {200, 260};
        card.Add<Button>();
        for (int j = 0; j < 4; ++j) {
            SceneObject& picture = card.AddChild("Picture");
            picture.Add<UiRect>().anchor = {{0, 0}, {1, 1}};
            picture.Add<Image>();
        }
    }
    return strip;
}

void UiFrameAtRest(benchmark::State& state) {
    const Registry registry;
    App app(registry);
    BuildStrip();
    for (auto _ : state)
        app.Step(1.f / 60);
}
BENCHMARK(UiFrameAtRest)->Unit(benchmark::kMicrosecond);

/// The worst frame: the strip moves under a held finger while something is switched on or off.
void UiFrameWhileScrolling(benchmark::State& state) {
    const Registry registry;
    App app(registry);
    SceneObject& strip = BuildStrip();
    SceneObject& blinking = *strip.Children().front()->Children().front();
    Input::Current().PointerDown(0, {640, 360});
    for (auto _ : state) {
        strip.SetLocalPosition(Vec2(float(Time::Frame() % 500), 0));
        blinking.SetActive(!blinking.IsActive());
        app.Step(1.f / 60);
    }
}
BENCHMARK(UiFrameWhileScrolling)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Ruridid
