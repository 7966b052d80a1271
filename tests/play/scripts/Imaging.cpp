#include "app/gallery/ColoringSample.h"
#include "engine/render/View.h"
#include "play/driver/Player.h"

namespace Ruridid::Play {
namespace {

void PlayImaging(Player& player) {
    player.Launch("imaging");
    player.Wait(0.5f);
    player.Shot("blank");
    if (player.IsClumsy())
        player.Monkey(5);

    const float cloudX = player.Object("Clouds/Item2").Position().x;
    for (ColoringSample* page : player.All<ColoringSample>()) {
        while (!page->Labels().empty()) {
            const auto [area, label] = *page->Labels().begin();
            player.TapAt(Player::ScreenPoint(*label));
            player.Expect(!page->Labels().contains(area), "each label to lie in its own area");
        }
    }
    player.Wait(0.5f);
    player.Expect(player.Object("Clouds/Item2").Position().x > cloudX, "the clouds to drift");
    const float margin = player.Object("Pages/Letter").Position().x - View::Current().VisibleRect().min.x;
    player.Expect(std::abs(margin - 2.34f) < 0.01f, "the first page to keep its distance from the left edge");
    player.Shot("coloured");
}

const Listed kImaging("imaging", PlayImaging);

} // namespace
} // namespace Ruridid::Play
