#pragma once

#include "coloring/rle/ColoringRuntimeAreas.h"
#include "core/async/Promise.h"
#include "engine/animation/Animator.h"

namespace Ruridid {
class Particles;
} // namespace Ruridid

namespace Ruridid::Coloring {

class ColorButton;
class PaletteView;
class PictureController;

/// The page of a colouring game: choosing a colour on the palette lights up its areas, a tap on one of them fills it,
/// and a finished colour moves the palette on to the next. Run completes inside the tap that paints the last area.
class PictureRLEController : public Component {
public:
    /// The area, whether it was of the chosen colour, and whether that tap finished its colour.
    Event<ColoringRuntimeArea&, bool, bool> areaClick;

    PaletteView& GetPaletteView() const { return *_paletteView; }
    ColoringRuntimeAreasService& GetAreasService() const { return *_areasService; }
    ColoringRuntimeAreas& Areas() const { return _areasService->Areas(); }
    std::optional<RGBAColor> SelectedColor() const;

    void SetConfig(TovuColoringRLEConfig& config) { _areasService->SetConfig(&config); }
    /// Shows the set picture, with a palette button for each of its colours.
    void LoadConfig();
    void PreloadConfigs(const TovuColoringRLEConfig& config) { _areasService->PreloadConfigs(config); }
    int GetAreasCount(const TovuColoringRLEConfig& config) const { return _areasService->GetAreasCount(config); }
    const std::vector<RGBAColor>& GetColors() const { return Areas().GetColors(); }
    void SetColorTitle(RGBAColor color, std::string_view title) { _areasService->SetColorTitle(color, title); }
    void SetColorTitleVisible(int areaId, bool visible) { _areasService->SetColorTitleVisible(areaId, visible); }
    /// Where a hint should point for the colour: the label place of its last area still to paint, or of its last area
    /// once all are painted, so that the finger never shows the child a place that is done while one is left.
    std::optional<Vec3> GetHintTarget(RGBAColor color);
    Promise<> Run();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void PaletteViewOnSelect(ColorButton& colorButton);
    void ColoringAreasOnClick(const ColoringAreasSprite::AreaClickArgs& args);
    static void PlayAt(Particles* fx, Vec2 worldPosition);

    Ref<PaletteView> _paletteView;
    Ref<ColoringRuntimeAreasService> _areasService;
    Ref<Particles> _clickFx, _incorrectClickFx;
    float _fillDuration = 0.5f, _highlightDuration = 0.5f;

    std::optional<PromiseCompletionSource<>> _complete;
    std::optional<RGBAColor> _selectedColor;
    std::vector<ColoringRuntimeArea*> _highlightedAreas;

    BOOST_DESCRIBE_CLASS(PictureRLEController, (Component), (), (),
                         (_paletteView, _areasService, _clickFx, _incorrectClickFx, _fillDuration, _highlightDuration))
};

} // namespace Ruridid::Coloring

namespace Ruridid::Coloring {

/// Lets a character watch the painting: sets the animator triggers `Success` for a right tap, `Cheer` for one that
/// finishes a colour and `Mistake` for a wrong one, those that the animator has.
class PainterReactions : public Component {
private:
    void Validate() override { Object().Get<Animator>(); }
    void OnCreate() override;
    void OnAreaClick(ColoringRuntimeArea& area, bool isCorrect, bool isColorComplete);
    void SetTrigger(const char* trigger);

    /// Either the page's controller or that of a picture made of parts, which tells only whether a tap was right.
    Ref<PictureRLEController> _controller;
    Ref<PictureController> _pictureController;

    BOOST_DESCRIBE_CLASS(PainterReactions, (Component), (), (), (_controller, _pictureController))
};

} // namespace Ruridid::Coloring
