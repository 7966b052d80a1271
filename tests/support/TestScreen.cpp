/*
 * Captures the test window into a bitmap and helps tests check its pixels. Draw keeps the capture
 * that At reads, so a drawing must come before At. The reference that Draw returns is to that same
 * bitmap, so a test that compares two drawings must copy the first.
 */
#include "support/TestScreen.h"

#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/render/View.h"

#include <gtest/gtest.h>

namespace Ruridid {

const Bitmap& TestScreen::Draw(std::string_view label) {
    _pixels = _window.Capture();
    if (const char* folder = std::getenv("RURIDID_SHOTS")) {
        // There is a current test only while one runs, so with RURIDID_SHOTS set, Draw must be
        // called from within a test.
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        _pixels.SavePng(std::filesystem::path(folder) / Format("{0}.{1}{2}{3}.png", test.test_suite_name(), test.name(),
                                                               label.empty() ? "" : "-", label));
    }
    return _pixels;
}

Color32 TestScreen::At(float x, float y) const {
    // Uses the view as it is now, so the view must not have moved since the drawing.
    const Vec3 point = View::Current().WorldToScreen({x, y, 0});
    return _pixels.Get(int(point.x), int(point.y));
}

void ProvidePicture(const std::string& address, const Bitmap& pixels, NamedList<std::string> facts) {
    const std::vector<uint8_t> png = pixels.EncodePng();
    Assets::Current().Provide(address + ".png", {png.begin(), png.end()}, std::move(facts));
}

int DifferingPixels(const Bitmap& a, const Bitmap& b) {
    int differing = 0;
    // The loops follow the size of `a`, which is why both pictures must be of one size.
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            differing += a.Get(x, y) != b.Get(x, y);
    return differing;
}

bool IsNear(Color32 a, Color32 b, int tolerance) {
    // The largest difference of the four channels decides, alpha included: with a tolerance of 3,
    // 250 is near 253 but not 254.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) <= tolerance;
}

void PrintTo(const Color32& color, std::ostream* stream) {
    *stream << Format("({0}, {1}, {2}, {3})", color.r, color.g, color.b, color.a);
}

} // namespace Ruridid
