/*
 * Runs the painting of one picture: choosing a palette button highlights the areas of its colour,
 * and tapping an area paints it when the colours match. Taps on areas still to be painted are
 * announced through areaClick, and Run waits for the one that completes the picture. A second
 * component turns the announcements into animator triggers. LoadConfig has to come before Run,
 * which returns at once when nothing is left to paint.
 */
#include "coloring/rle/PictureRLEController.h"

#include "coloring/palette/PaletteView.h"
#include "coloring/pictures/PictureController.h"
#include "engine/render/Particles.h"

#include <algorithm>

namespace Ruridid::Coloring {

void PictureRLEController::OnCreate() {
    _paletteView->select += Bind(this, &PictureRLEController::PaletteViewOnSelect);
    _areasService->AreasSprite().click += Bind(this, &PictureRLEController::ColoringAreasOnClick);
}

void PictureRLEController::OnUpdate() {
    // Fades only mark areas as changed; this brings the textures up to date once per update.
    Areas().UpdateAreas();
}

void PictureRLEController::OnDestroy() {
    Areas().DestroyCreatedAssets();
}

void PictureRLEController::LoadConfig() {
    // The buttons are built from the new picture's areas, so the areas come first.
    _areasService->LoadConfig();
    _paletteView->CreatePaletteButtons(Areas());
}

std::optional<RGBAColor> PictureRLEController::SelectedColor() const {
    // The colour of a palette that has been rebuilt since paints nothing.
    return _paletteView->SelectedButton() ? _selectedColor : std::nullopt;
}

void PictureRLEController::PaletteViewOnSelect(ColorButton& colorButton) {
    _selectedColor = colorButton.GetColor();
    Areas().SetHighlightColor(_selectedColor, _highlightDuration);
}

void PictureRLEController::ColoringAreasOnClick(const ColoringAreasSprite::AreaClickArgs& args) {
    ColoringRuntimeAreas& areas = Areas();
    ColoringRuntimeArea& area = *args.area;
    // Ignored colours count as complete, so taps on them end here without an effect or an event.
    if (area.isFilled || areas.IsColorComplete(area.Color()))
        return;

    bool isCorrect = false, isColorComplete = false;
    if (const auto selected = SelectedColor(); selected && *selected == area.Color()) {
        PlayAt(_clickFx.Get(), args.worldPosition);
        areas.SetFill(area.Id(), true, _fillDuration);
        isCorrect = true;
        if (areas.IsColorComplete(area.Color())) {
            // Fetched before SelectUnpaintedButton, which can move the selection.
            if (ColorButton* button = _paletteView->SelectedButton()) {
                button->isCompleted = true;
                button->CompleteAnimation();
            }
            _paletteView->SelectUnpaintedButton();
            isColorComplete = true;
        }
    } else {
        PlayAt(_incorrectClickFx.Get(), args.worldPosition);
    }
    // Listeners hear of the last tap before Run's wait is ended.
    areaClick(area, isCorrect, isColorComplete);
    if (areas.IsComplete())
        SafeCompleteAndNull(_complete);
}

void PictureRLEController::PlayAt(Particles* fx, Vec2 worldPosition) {
    if (!fx)
        return;
    fx->Object().SetPosition(Vec3(worldPosition, 0));
    fx->Play();
}

std::optional<Vec3> PictureRLEController::GetHintTarget(RGBAColor color) {
    Areas().GetHighlightedAreas(color, _highlightedAreas);
    if (_highlightedAreas.empty())
        return std::nullopt;
    // The highest unpainted id wins: of 2, 5 and 9 with 9 painted the hint is at 5, and with all
    // painted at 9.
    const auto unpainted = std::find_if(_highlightedAreas.rbegin(), _highlightedAreas.rend(),
                                        [](const ColoringRuntimeArea* area) { return !area->isFilled; });
    const ColoringRuntimeArea& area = unpainted != _highlightedAreas.rend() ? **unpainted : *_highlightedAreas.back();
    const auto& textBounds = area.GetAreaInfo().TextBounds();
    if (textBounds.empty())
        return std::nullopt;
    return Vec3(_areasService->GetTextWorldPosition(textBounds.front()), 0);
}

Promise<> PictureRLEController::Run() {
    if (Areas().IsComplete())
        co_return;
    _complete.emplace();
    // A copy, because completing the picture empties _complete while this is still waiting.
    const Promise<> done = _complete->promise;
    _paletteView->SelectUnpaintedButton();
    co_await done;
}

void PainterReactions::OnCreate() {
    if (_controller)
        _controller->areaClick += Bind(this, &PainterReactions::OnAreaClick);
    if (_pictureController)
        _pictureController->areaClick +=
            Bind(this, [this](bool isCorrect) { SetTrigger(isCorrect ? "Success" : "Mistake"); });
}

void PainterReactions::OnAreaClick(ColoringRuntimeArea&, bool isCorrect, bool isColorComplete) {
    // A colour is reported complete only with a correct tap, so the mistake can be tested first.
    SetTrigger(!isCorrect ? "Mistake" : isColorComplete ? "Cheer" : "Success");
}

void PainterReactions::SetTrigger(const char* trigger) {
    Animator& animator = Object().Get<Animator>();
    // An animator without this parameter is left alone, so it need not have all three reactions.
    if (animator.HasParameter(trigger))
        animator.SetTrigger(trigger);
}

} // namespace Ruridid::Coloring
