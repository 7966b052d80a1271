#pragma once

#include "engine/animation/Tween.h"
#include "engine/input/Pointer.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "imaging/pixels/RGBAPaletteImage.h"
#include "imaging/records/TovuColoringRLEConfig.h"

#include <array>
#include <map>
#include <optional>

namespace Ruridid {
class Text;
} // namespace Ruridid

namespace Ruridid::Coloring {

/// One palette index of a colouring picture while it is played: whether it is painted, and how far its fill and its
/// highlight have faded in.
class ColoringRuntimeArea : public Tracked {
public:
    /// The smallest box of the area's pixels: its lowest corner, and the maximum less the minimum.
    struct Box {
        Vec2i position{0}, size{0};
    };

    ColoringRuntimeArea(int id, RGBAColor color, AreaInfo areaInfo)
        : _id(id), _color(color), _areaInfo(std::move(areaInfo)) {}

    int Id() const { return _id; }
    RGBAColor Color() const { return _color; }
    const AreaInfo& GetAreaInfo() const { return _areaInfo; }
    const std::optional<Box>& Bounds() const { return _bounds; }

    RGBAColor BlendedColor() const { return _color.Blend(blend); }
    RGBAColor HighlightColor() const { return _color.Blend(highlight); }

    /// Both stop a fade of the same kind where it stands and start another from there.
    void TweenBlend(uint8_t value, float duration);
    void TweenHighlight(uint8_t value, float duration);
    float GetBlend() const { return blend; }
    void SetBlend(float value);
    float GetHighlight() const { return highlight; }
    void SetHighlight(float value);

    void ReportPixel(int x, int y);

    bool isFilled = false, isHighlighted = false;
    /// The opacities in the palette and in the highlight texture.
    uint8_t blend = 0, highlight = 0;
    bool isBlendDirty = false, isHighlightDirty = false;

private:
    int _id;
    RGBAColor _color;
    AreaInfo _areaInfo;
    std::optional<Box> _bounds;
    Tween _blendTween, _highlightTween;
};

/// A colouring picture as it is played: an area for each palette index of its image, drawn through a 256 x 1 palette
/// texture whose texels carry each area's colour and fill, and a second such texture for the highlight.
class ColoringRuntimeAreas {
public:
    static constexpr int kPaletteWidth = RGBAPaletteImage::kMaxColors;

    /// Throws ContentError for a broken file, or for fewer records than the palette has colours.
    void Load(std::span<const uint8_t> rleBytes, std::span<const AreaInfo> areas);
    void LoadOutline(std::span<const uint8_t> rleBytes);

    void SetIgnoreColors(std::map<uint32_t, RGBAColor> colors);
    void SetIgnoreAreas(std::map<int, AreaInfo> areas);
    void UpdateColors();

    void ClearAlpha();
    void FillIgnoreAreas();
    void FillAllAreas();
    /// A negative id does nothing.
    void SetFill(int areaId, bool value, float duration);
    void SetHighlightColor(std::optional<RGBAColor> color, float duration);

    /// Uploads a texture only when a fade has changed it since.
    void UpdateAreas();
    void UpdatePaletteTexture();
    void UpdateHighlightTexture();

    /// The area of the pixel under a point in the sprite's space, or -1 off the picture.
    int GetAreaId(Vec3 localPoint) const;
    /// Null for a negative id; throws for one beyond the areas.
    ColoringRuntimeArea* GetArea(int id) const;

    bool IsComplete() const;
    bool IsColorComplete(RGBAColor color) const;
    bool IsIgnoredColor(RGBAColor color) const { return _ignoreColors.contains(color.Value()); }

    /// The colours that are played, in palette order of their first area.
    const std::vector<RGBAColor>& GetColors() const { return _colors; }
    int ColorsCount() const { return int(_colors.size()); }
    /// By id.
    const std::vector<std::unique_ptr<ColoringRuntimeArea>>& Areas() const { return _areas; }
    /// Every area of the colour, in id order, painted or not; none without a colour.
    void GetHighlightedAreas(std::optional<RGBAColor> color, std::vector<ColoringRuntimeArea*>& result) const;

    float GetPixelsPerUnit() const { return _image ? _image->PixelsPerUnit() : 0; }
    float GetOutlinePixelsPerUnit() const { return _outlineImage ? _outlineImage->PixelsPerUnit() : 0; }
    Vec2 GetTextPosition(const ColoringTextRect& rect) const;
    Vec2 GetTextSize(const ColoringTextRect& rect) const;

    const std::optional<RGBAPaletteImage>& Image() const { return _image; }
    const std::shared_ptr<Picture>& IndexedSprite() const { return _indexedSprite; }
    const std::shared_ptr<Picture>& OutlineSprite() const { return _outlineSprite; }
    const std::shared_ptr<Texture>& PaletteTexture() const { return _paletteTexture; }
    const std::shared_ptr<Texture>& HighlightTexture() const { return _highlightTexture; }
    const std::optional<RGBAColor>& HighlightColor() const { return _highlightColor; }
    void SetHighlightColor(std::optional<RGBAColor> color) { _highlightColor = color; }

    /// Lets go of every texture and picture that the areas made; a second call does nothing.
    void DestroyCreatedAssets();

private:
    using Texels = std::array<uint8_t, 4 * kPaletteWidth>;

    void CreateIndexedSprite(float pixelsPerUnit);
    static void Upload(const Texels& texels, Texture& texture);
    bool IsPlayed(const ColoringRuntimeArea& area) const { return !IsIgnoredColor(area.Color()); }

    std::vector<std::unique_ptr<ColoringRuntimeArea>> _areas;
    std::vector<RGBAColor> _allColors, _colors;
    std::map<uint32_t, RGBAColor> _ignoreColors;
    std::map<int, AreaInfo> _ignoreAreas;
    std::optional<RGBAPaletteImage> _image, _outlineImage;
    std::shared_ptr<Picture> _indexedSprite, _outlineSprite;
    std::shared_ptr<Texture> _paletteTexture, _highlightTexture;
    /// Four bytes to a texel: alpha, red, green, blue. Made once with the areas and reused for every upload.
    std::unique_ptr<Texels> _paletteColors = std::make_unique<Texels>(), _highlightColors = std::make_unique<Texels>();
    std::optional<RGBAColor> _highlightColor;
};

/// Draws the areas through their palette texture, and tells which area a tap fell on.
class ColoringAreasSprite : public Component, public IPointerClickHandler {
public:
    struct AreaClickArgs {
        ColoringRuntimeArea* area;
        Vec2 worldPosition;
    };

    Event<const AreaClickArgs&> click;

    void SetAreas(ColoringRuntimeAreas* areas) { _areas = areas; }
    void RefreshSprite();
    void ClearSprite();
    /// The point of the plane z = 0 under a screen position.
    static Vec2 Raycast(const PointerEvent& event) { return Vec2(event.WorldPosition(0)); }

    void OnPointerClick(const PointerEvent& event) override;

private:
    ColoringRuntimeAreas* _areas = nullptr;
    std::string _palette = "_Palette";

    BOOST_DESCRIBE_CLASS(ColoringAreasSprite, (Component), (), (), (_palette))
};

/// Draws the areas again through their highlight texture, over the picture.
class ColoringHighlightSprite : public Component {
public:
    void SetAreas(ColoringRuntimeAreas* areas) { _areas = areas; }
    void RefreshSprite();
    void ClearSprite();

private:
    ColoringRuntimeAreas* _areas = nullptr;
    std::string _palette = "_Palette";

    BOOST_DESCRIBE_CLASS(ColoringHighlightSprite, (Component), (), (), (_palette))
};

/// A title inside an area, on a background that keeps just larger than the words.
class ColoringText : public Component {
public:
    void SetText(std::string text);
    void SetTextBounds(Vec2 worldPosition, Vec2 size, float angle);
    void SetVisible(bool value);
    bool IsVisible() const;

private:
    void OnLateUpdate() override;

    Ref<Sprite> _background;
    float _borderScaleX = 0.25f, _borderScaleY = 0.125f;

    BOOST_DESCRIBE_CLASS(ColoringText, (Component), (), (), (_background, _borderScaleX, _borderScaleY))
};

/// The titles of a picture's areas, made from a template as they are needed.
class ColoringTexts : public Component {
public:
    ColoringText& GetOrCreateText(int areaId);
    ColoringText* FindText(int areaId) const;
    /// Removes every title, for another picture.
    void Clear();

private:
    Ref<ColoringText> _prototype;
    std::map<int, Ref<ColoringText>> _coloringTexts;

    BOOST_DESCRIBE_CLASS(ColoringTexts, (Component), (), (), (_prototype))
};

/// Loads colouring pictures and shows one of them: its areas, its highlight and its outline, and the titles in its
/// areas. Each picture is read once, and keeps its painting when it is shown again.
class ColoringRuntimeAreasService : public Component {
public:
    ColoringAreasSprite& AreasSprite() const { return *_coloringAreasSprite; }
    ColoringRuntimeAreas& Areas() const { return *_areas; }
    const TovuColoringRLEConfig* GetConfig() const { return _config.Get(); }

    void SetConfig(TovuColoringRLEConfig* config) { _config = config; }
    /// Shows the set picture.
    void LoadConfig();
    ColoringRuntimeAreas& PreloadConfigs(const TovuColoringRLEConfig& config);
    /// How many areas a child paints: those neither too small nor of a colour that is not played.
    int GetAreasCount(const TovuColoringRLEConfig& config) const;

    void SetColorTitle(RGBAColor color, std::string_view title);
    void SetColorTitleVisible(int areaId, bool visible);
    Vec2 GetTextWorldPosition(const ColoringTextRect& rect) const;
    Vec2 GetTextSize(const ColoringTextRect& rect) const { return _areas->GetTextSize(rect); }
    /// The rectangle of the nearest aspect, the later one on a tie; null for none.
    static const ColoringTextRect* ChooseTextBounds(std::span<const ColoringTextRect> boundsArray, float aspect);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Load(const TovuColoringRLEConfig& config, ColoringRuntimeAreas& areas) const;
    /// Areas too small to paint are painted from the start.
    Vec2i MinSize() const { return Vec2i(_minSize); }

    Ref<TovuColoringRLEConfig> _config;
    int _minSize = 26;
    Ref<Sprite> _outline;
    Ref<ColoringAreasSprite> _coloringAreasSprite;
    Ref<ColoringHighlightSprite> _highlightAreasSprite;
    bool _useHighlightColor = false;
    Color _highlightColor{1, 1, 1, 1};
    Ref<ColoringTexts> _coloringTexts;

    std::map<const TovuColoringRLEConfig*, std::unique_ptr<ColoringRuntimeAreas>> _preloadAreas;
    ColoringRuntimeAreas _emptyAreas;
    ColoringRuntimeAreas* _areas = &_emptyAreas;

    BOOST_DESCRIBE_CLASS(ColoringRuntimeAreasService, (Component), (), (),
                         (_config, _minSize, _outline, _coloringAreasSprite, _highlightAreasSprite, _useHighlightColor,
                          _highlightColor, _coloringTexts))
};

} // namespace Ruridid::Coloring
