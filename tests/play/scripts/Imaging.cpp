/*
 * Plays the "imaging" scene to the end and checks what its taps leave behind. Labels on the
 * ColoringSample pages are tapped away first, then TapEveryArea colours the areas of the
 * palette-drawn sprites. The cloud position read near the start is compared at the end, so the
 * whole play time counts as drift.
 */
#include "app/gallery/ColoringSample.h"
#include "coloring/indexed/TovuColoring.h"
#include "engine/render/View.h"
#include "play/driver/Player.h"

namespace Ruridid::Play {
namespace {

/// Taps a pixel of each area of a picture drawn through its palette, and sees the area's colour come in.
void TapEveryArea(Player& player, Coloring::TovuColoringSprite& sprite) {
    const Coloring::TovuColoring& coloring = sprite.GetColoring();
    const int width = coloring.Width(), height = coloring.Height();
    const auto index = [&](int x, int y) { return coloring.Pixels()[size_t(y) * size_t(width) + size_t(x)]; };
    // An id is both the value stored in the pixels and the index into the palette's colours.
    // Counting starts at 1, so area 0 is never tapped.
    for (int id = 1; id < std::ssize(coloring.Areas()); ++id) {
        // A pixel whose neighbours are of its area too, so that the tap cannot slip off it.
        std::optional<Vec2> inside;
        // The margin of 2 keeps the four probes inside the picture. Half a pixel is added to aim
        // at the pixel's centre, then the origin moves to the picture's middle at 100 pixels per
        // unit: in a 200 by 100 picture, pixel (150, 50) becomes (0.505, 0.005).
        for (int y = 2; y < height - 2 && !inside; ++y)
            for (int x = 2; x < width - 2 && !inside; ++x)
                if (index(x, y) == id && index(x - 2, y) == id && index(x + 2, y) == id && index(x, y - 2) == id &&
                    index(x, y + 2) == id)
                    inside = (Vec2(x, y) + 0.5f - Vec2(width, height) * 0.5f) / 100.f;
        // An area too thin for the probes is passed over and does not fail the run.
        if (!inside)
            continue;
        const Vec2 at = Player::ScreenPoint(sprite.Object().TransformPoint(Vec3(*inside, 0)));
        player.TapAt(at);
        player.Step(2);
        player.Expect(sprite.GetPalette().Colors()[size_t(id)].a == 255, "a tapped area to show its colour");
    }
}

void PlayImaging(Player& player) {
    player.Launch("imaging");
    player.Wait(0.5f);
    player.Shot("blank");
    if (player.IsClumsy())
        player.Monkey(5);

    const float cloudX = player.Object("Clouds/Item2").Position().x;
    for (ColoringSample* page : player.All<ColoringSample>()) {
        // The tap is meant to remove the entry, so the pair is copied out and the first label is
        // looked up afresh on each turn.
        while (!page->Labels().empty()) {
            const auto [area, label] = *page->Labels().begin();
            player.TapAt(Player::ScreenPoint(*label));
            player.Expect(!page->Labels().contains(area), "each label to lie in its own area");
        }
    }
    for (Coloring::TovuColoringSprite* sprite : player.All<Coloring::TovuColoringSprite>())
        TapEveryArea(player, *sprite);
    player.Wait(0.5f);
    player.Expect(player.Object("Clouds/Item2").Position().x > cloudX, "the clouds to drift");
    const float margin = player.Object("Pages/Letter").Position().x - View::Current().VisibleRect().min.x;
    player.Expect(std::abs(margin - 2.34f) < 0.01f, "the first page to keep its distance from the left edge");
    player.Shot("coloured");
}

const Listed kImaging("imaging", PlayImaging);

} // namespace
} // namespace Ruridid::Play
