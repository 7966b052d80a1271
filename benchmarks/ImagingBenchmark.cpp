/*
 * Times three steps of image processing on generated pictures of 1024 by 1024: decoding a
 * run-length encoded palette image, splitting it into areas, and making a distance field. Inputs
 * are made once, before the timed loop.
 */
#include "imaging/pixels/PixelsIndexGraph.h"
#include "imaging/pixels/TovuSdfGenerator.h"

#include <benchmark/benchmark.h>

namespace Ruridid {
namespace {

constexpr int kSide = 1024;

/// Wavy stripes that cross, making some two hundred areas.
RGBAPaletteImage Page() {
    RGBAPaletteImage image(kSide, kSide, std::vector(4, RGBAColor(0xFF0000FF)));
    // The column stripe gives bit 0 and the row stripe bit 1, so indices stay within the palette's
    // four entries: (0, 0) gets 0 and (40, 0) gets 1. The added 40 outweighs the wave's 30, which
    // keeps the division off negative numbers.
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            image(x, y) = uint8_t(int(x + 40 + 30 * std::sin(y * 0.02)) / 80 % 2 +
                                  int(y + 40 + 30 * std::sin(x * 0.02)) / 80 % 2 * 2);
    return image;
}

void DecodePaletteImage(benchmark::State& state) {
    const std::vector<uint8_t> file = Page().EncodeToRLE(RLEFormat(state.range()));
    for (auto _ : state)
        benchmark::DoNotOptimize(RGBAPaletteImage(file));
}
BENCHMARK(DecodePaletteImage)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

void SplitIntoAreas(benchmark::State& state) {
    const RGBAPaletteImage page = Page();
    for (auto _ : state)
        benchmark::DoNotOptimize(PixelsIndexGraph(page).BuildAreas());
}
BENCHMARK(SplitIntoAreas)->Unit(benchmark::kMillisecond);

void DistanceField(benchmark::State& state) {
    // A flower of seven petals whose radius swings between 270 and 450, so it fits the half side
    // of 512. Clamping the distance to the outline leaves an edge about one pixel soft.
    const RGBAImage flower(RGBAImage::From(kSide, kSide, [](int x, int y) {
        const Vec2 at = Vec2(x, y) - kSide / 2.f;
        return Color().WithAlpha(Clamp01(360 + 90 * std::sin(7 * std::atan2(at.y, at.x)) - glm::length(at)));
    }));
    for (auto _ : state)
        benchmark::DoNotOptimize(TovuSdfGenerator::Generate(flower, 32, 32, 32));
}
BENCHMARK(DistanceField)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Ruridid
