/*
 * Makes one move in two kinds of colouring game: one whose areas are pixels of an image marked by
 * id, and one whose picture is built of part objects. Both moves run alike: pictures of turning
 * animations, an early return when there is nothing to paint, a possible slip on the tray, then
 * the choice of a target and a tap inside it. A slip ends the move, so the next call reads the
 * selected colour afresh.
 */
#include "play/steps/Coloring.h"

#include "coloring/palette/PaletteView.h"
#include "coloring/pictures/PictureController.h"
#include "coloring/rle/PictureRLEController.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/text/Text.h"

namespace Ruridid::Play {

namespace {

using namespace Coloring;

/// A point well inside the area: the middle of its first label place, else its pixel nearest to its box's middle.
std::optional<Vec3> InsideOf(const PictureRLEController& controller, const ColoringRuntimeArea& area) {
    const ColoringRuntimeAreas& areas = controller.Areas();
    const SceneObject& sprite = controller.GetAreasService().AreasSprite().Object();
    const auto& image = *areas.Image();
    const auto& labels = area.GetAreaInfo().TextBounds();
    if (!labels.empty())
        return sprite.TransformPoint(Vec3(areas.GetTextPosition(labels.front()), 0));
    const auto& box = area.Bounds();
    if (!box)
        return std::nullopt;
    const Vec2 middle = Vec2(box->position) + Vec2(box->size) * 0.5f;
    std::optional<Vec2i> nearest;
    // The box can hold pixels of other areas, and the middle of a curved area's box may lie
    // outside the area, so each pixel's id is compared. Both ends are walked: a box at x 10 with
    // size 4 gives 10 to 14.
    for (int y = box->position.y; y <= box->position.y + box->size.y; ++y)
        for (int x = box->position.x; x <= box->position.x + box->size.x; ++x)
            if (image(x, y) == area.Id() &&
                (!nearest || glm::distance(Vec2(x, y), middle) < glm::distance(Vec2(*nearest), middle)))
                nearest = Vec2i(x, y);
    if (!nearest)
        return std::nullopt;
    // Goes from the pixel's corner to its centre, then measures from the image's middle in sprite
    // units. In an image 100 pixels wide with 10 pixels per unit, x 69 becomes (69.5 - 50) / 10 =
    // 1.95.
    const Vec2 local = (Vec2(*nearest) + 0.5f - Vec2(image.Width(), image.Height()) * 0.5f) / image.PixelsPerUnit();
    return sprite.TransformPoint(Vec3(local, 0));
}

const ColoringRuntimeArea* FindArea(const ColoringRuntimeAreas& areas, RGBAColor selected, bool wrong) {
    // Comparing with `wrong` flips the colour test: false wants the selected colour, true wants a
    // different one. Areas of a completed colour are passed over in both cases.
    for (const auto& area : areas.Areas())
        if (!area->isFilled && !areas.IsColorComplete(area->Color()) && (area->Color() == selected) != wrong)
            return area.get();
    return nullptr;
}

/// A part to tap: one of the chosen colour that is open to taps, or one of another colour when the game should err.
const PicturePart* FindPart(const PictureController& controller, const ColorButton& selected, bool wrong) {
    // The collider matters only for a right part; a mistake may be aimed at a part whose collider
    // is off.
    for (const PicturePart* part : controller.PartsToPaint())
        if ((part->colorName == selected.ColorName()) != wrong && (wrong || part->Collider2d()->IsEnabled()))
            return part;
    return nullptr;
}

/// The middle of the part's title, which lies inside the part by its making; else the part's own middle.
Vec3 InsideOf(const PicturePart& part) {
    if (const Text* title = part.TextMesh(); title && title->box.x > 0)
        return title->Object().Position();
    return part.Object().Position();
}

/// Picks another open paint on the tray now and then; true when it did.
bool SlipOnTray(Player& player, const PaletteView& palette) {
    if (!player.Slips(0.15f))
        return false;
    // Null, completed and hidden buttons are left out, and with none left there is no slip.
    std::vector<ColorButton*> open;
    for (const auto& button : palette.Buttons())
        if (button && !button->isCompleted && button->Object().IsActiveInHierarchy())
            open.push_back(button.Get());
    if (open.empty())
        return false;
    player.TryTap(open[size_t(player.Dice().Range(0, int(open.size())))]->Object());
    player.Wait(0.3f);
    return true;
}

} // namespace

/// Whether the object of that name, if the scene has one, is playing its one-shot animation.
bool IsTurning(std::string_view name) {
    const SceneObject* object = World::Current().SceneRoot().FindDescendant(name);
    return object && object->Get<Animator>().GetCurrentStateName() == "Run";
}

void ColoringMove(Player& player, Game& game) {
    if (IsTurning("Turn"))
        game.Shot("page-turn");
    if (IsTurning("Shown"))
        game.Shot("tray-turn");
    const auto& controller = player.The<PictureRLEController>();
    const auto selected = controller.SelectedColor();
    if (!selected || controller.Areas().IsComplete())
        return;

    if (SlipOnTray(player, controller.GetPaletteView()))
        return;

    const bool wrong = game.ShouldErr();
    const ColoringRuntimeArea* area = FindArea(controller.Areas(), *selected, wrong);
    // When the selected colour is the only one left, there is nothing wrong to tap, so the move
    // falls back to a right area instead of stalling.
    if (!area && wrong)
        area = FindArea(controller.Areas(), *selected, false);
    if (!area)
        return;
    if (const auto point = InsideOf(controller, *area)) {
        game.Shot(wrong ? "mistake" : "painting", 0.3f);
        player.TapAt(Player::ScreenPoint(*point));
        // The second tap reuses the point found before the first one, even if the area has been
        // filled meanwhile.
        if (player.Slips(0.2f))
            player.TapAt(Player::ScreenPoint(*point));
    }
    player.Wait(0.35f);
}

void ColoringPartsMove(Player& player, Game& game) {
    if (IsTurning("Turn"))
        game.Shot("page-turn");
    if (IsTurning("Shown"))
        game.Shot("tray-turn");
    const auto& controller = player.The<PictureController>();
    const ColorButton* selected = controller.GetPaletteView().SelectedButton();
    // A right part must be open even when the move is going to err, so no tap on the picture is
    // made before the selected colour can be painted.
    if (!selected || controller.PartsToPaint().empty() || !FindPart(controller, *selected, false))
        return;
    if (SlipOnTray(player, controller.GetPaletteView()))
        return;

    const bool wrong = game.ShouldErr();
    const PicturePart* part = FindPart(controller, *selected, wrong);
    if (!part && wrong)
        part = FindPart(controller, *selected, false);
    if (!part)
        return;
    const Vec3 point = InsideOf(*part);
    game.Shot(wrong ? "mistake" : "painting", 0.3f);
    player.TapAt(Player::ScreenPoint(point));
    if (player.Slips(0.2f))
        player.TapAt(Player::ScreenPoint(point));
    player.Wait(0.35f);
}

} // namespace Ruridid::Play
