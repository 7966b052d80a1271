#pragma once

#include "engine/render/Sprite.h"
#include "imaging/pixels/RGBAPaletteImage.h"
#include "imaging/records/TovuColoringRLEConfig.h"
#include "imaging/sprites/RLESprite.h"

namespace Ruridid {

/// A sample label, beside a Text: keeps a nine-sliced background just larger than the words.
class ColoringTextEditing : public Component {
public:
    void SetText(std::string text);
    void RefreshBackground();

protected:
    void OnCreate() override { KeepRefreshing(); }

private:
    void OnUpdate() override { RefreshBackground(); }
    void KeepRefreshing();

    Ref<Sprite> _background;
    float _borderScaleX = 0.25f, _borderScaleY = 0.125f;

    BOOST_DESCRIBE_CLASS(ColoringTextEditing, (Component), (), (), (_background, _borderScaleX, _borderScaleY))
};

/// What a scene for looking over a colouring picture's labels needs: its images, and a sample text for each of the
/// proportions that labels are fitted to.
class ColoringTextsEditing : public Component {
public:
    const std::string& GetTextForAspect() const;
    /// Shows the outline and reads the areas, when both the picture and the outline's sprite are set.
    void LoadImages();

    int AspectIndex() const { return _aspectIndex; }
    const Ref<TovuColoringRLEConfig>& GetConfig() const { return _config; }
    const Ref<ColoringTextEditing>& TextPrefab() const { return _textPrefab; }
    const std::optional<RGBAPaletteImage>& ColoringImage() const { return _coloringImage; }

private:
    int _aspectIndex = 0;
    Ref<TovuColoringRLEConfig> _config;
    std::string _defaultText = "ША";
    std::vector<std::string> _aspectTexts{"А", "НА", "ПРИ"};
    Ref<ColoringTextEditing> _textPrefab;
    Ref<RLESprite> _outline;
    std::optional<RGBAPaletteImage> _coloringImage;

    BOOST_DESCRIBE_CLASS(ColoringTextsEditing, (Component), (LoadImages), (),
                         (_aspectIndex, _config, _defaultText, _aspectTexts, _textPrefab, _outline))
};

} // namespace Ruridid
