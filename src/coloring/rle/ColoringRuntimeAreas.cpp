/*
 * Plays a colouring picture whose pixels hold palette indexes: each index is one area, and
 * painting changes a texel of a small palette texture, not the picture. Fades write an area's
 * opacity and mark it dirty, and UpdateAreas later uploads what changed. The service reads a
 * config once, keeps the result by the config's address and hands it to the sprites, which must
 * then be refreshed. A tap goes the other way, from a point to a pixel, its index and so its area.
 */
#include "coloring/rle/ColoringRuntimeAreas.h"

#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/text/Text.h"

#include <algorithm>
#include <ranges>

namespace Ruridid::Coloring {

namespace {

std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

} // namespace

// ColoringRuntimeArea

void ColoringRuntimeArea::TweenBlend(uint8_t value, float duration) {
    // Without the Kill, two fades would write the same blend in turn. The new one begins at the
    // current value, so a fill undone at 100 fades from 100.
    _blendTween.Kill();
    _blendTween =
        Tween::Value(*this, [this] { return GetBlend(); }, [this](float v) { SetBlend(v); }, float(value), duration);
}

void ColoringRuntimeArea::TweenHighlight(uint8_t value, float duration) {
    _highlightTween.Kill();
    _highlightTween = Tween::Value(
        *this, [this] { return GetHighlight(); }, [this](float v) { SetHighlight(v); }, float(value), duration);
}

void ColoringRuntimeArea::SetBlend(float value) {
    // The clamp comes before the narrowing, as 256 would otherwise wrap to 0. The fraction is cut
    // off: 254.9 gives 254, 300 gives 255 and -3 gives 0.
    blend = uint8_t(std::clamp(int(value), 0, 255));
    // UpdateAreas uploads on this flag. Code that writes blend directly has to call
    // UpdatePaletteTexture itself, as ClearAlpha and FillAllAreas do.
    isBlendDirty = true;
}

void ColoringRuntimeArea::SetHighlight(float value) {
    highlight = uint8_t(std::clamp(int(value), 0, 255));
    isHighlightDirty = true;
}

// Grows the box to take in one pixel. Columns 5, 3 and 8 in turn give position 5 size 0, position
// 3 size 2, then position 3 size 5.
void ColoringRuntimeArea::ReportPixel(int x, int y) {
    if (!_bounds) {
        _bounds = Box{{x, y}, {0, 0}};
        return;
    }
    for (int axis = 0; axis < 2; ++axis) {
        const int value = axis == 0 ? x : y;
        int& position = _bounds->position[axis];
        int& size = _bounds->size[axis];
        // Taken before position moves, since the new size is measured from the old far edge.
        const int upper = position + size;
        if (value < position) {
            position = value;
            size = upper - value;
        } else if (value > upper) {
            size = value - position;
        }
    }
}

// ColoringRuntimeAreas

void ColoringRuntimeAreas::Load(std::span<const uint8_t> rleBytes, std::span<const AreaInfo> areas) {
    _image.emplace(rleBytes);
    _areas.clear();
    _allColors.clear();
    // Records are matched to colours by position, so a surplus is left unread while a shortage
    // stops the load.
    const int count = _image->ColorsCount();
    if (std::ssize(areas) < count)
        throw ContentError(Format("A colouring picture has {0} colours but records for {1}", count, areas.size()));
    for (int i = 0; i < count; ++i) {
        const RGBAColor color = _image->GetColor(i);
        // An area's id, its palette index and its place in the vector are one number; the pixel
        // loop below, GetArea and the texel offsets rely on this.
        _areas.push_back(std::make_unique<ColoringRuntimeArea>(i, color, areas[size_t(i)]));
        if (std::ranges::find(_allColors, color) == _allColors.end())
            _allColors.push_back(color);
    }
    for (int y = 0; y < _image->Height(); ++y)
        for (int x = 0; x < _image->Width(); ++x)
            _areas[(*_image)(x, y)]->ReportPixel(x, y);
    UpdateColors();
    CreateIndexedSprite(_image->PixelsPerUnit());

    // Point filtering keeps neighbouring texels apart, as mixing them would blend the colours of
    // unrelated areas. Both textures must exist before the updates below, which do nothing without
    // them.
    _paletteTexture = std::make_shared<Texture>(Bitmap(kPaletteWidth, 1), TextureFilter::Point);
    _highlightTexture = std::make_shared<Texture>(Bitmap(kPaletteWidth, 1), TextureFilter::Point);
    UpdatePaletteTexture();
    UpdateHighlightTexture();
}

void ColoringRuntimeAreas::LoadOutline(std::span<const uint8_t> rleBytes) {
    _outlineImage.emplace(rleBytes);
    _outlineImage->ReplacePalette({255, 255, 255, 255});
    _outlineSprite =
        std::make_shared<Picture>(_outlineImage->ToTexture(), std::nullopt, Vec2(0.5f), _outlineImage->PixelsPerUnit());
}

void ColoringRuntimeAreas::CreateIndexedSprite(float pixelsPerUnit) {
    _indexedSprite = std::make_shared<Picture>(_image->ToIndexedTexture(), std::nullopt, Vec2(0.5f), pixelsPerUnit);
}

void ColoringRuntimeAreas::SetIgnoreColors(std::map<uint32_t, RGBAColor> colors) {
    _ignoreColors = std::move(colors);
    UpdateColors();
}

void ColoringRuntimeAreas::SetIgnoreAreas(std::map<int, AreaInfo> areas) {
    // Only stored here. FillIgnoreAreas paints them, and has to follow Load, which makes new,
    // unpainted areas.
    _ignoreAreas = std::move(areas);
    UpdateColors();
}

void ColoringRuntimeAreas::UpdateColors() {
    _colors.clear();
    for (const RGBAColor color : _allColors)
        if (!IsIgnoredColor(color))
            _colors.push_back(color);
}

void ColoringRuntimeAreas::ClearAlpha() {
    for (const auto& area : _areas)
        area->blend = 0;
    UpdatePaletteTexture();
}

void ColoringRuntimeAreas::FillIgnoreAreas() {
    for (const auto& area : _areas)
        if (_ignoreAreas.contains(area->Id())) {
            // Painted from the start, so neither completeness check waits for these areas.
            area->isFilled = true;
            area->blend = 255;
        }
    UpdatePaletteTexture();
}

void ColoringRuntimeAreas::FillAllAreas() {
    for (const auto& area : _areas) {
        area->isFilled = true;
        area->blend = 255;
    }
    UpdatePaletteTexture();
}

void ColoringRuntimeAreas::SetFill(int areaId, bool value, float duration) {
    ColoringRuntimeArea* area = GetArea(areaId);
    if (!area)
        return;
    // Changes now and not at the end of the fade, so a completeness check straight after this call
    // already counts the area.
    area->isFilled = value;
    if (value) {
        area->isHighlighted = false;
        area->TweenHighlight(0, duration);
    }
    area->TweenBlend(value ? 255 : 0, duration);
}

// Decides which areas are highlighted, whereas the overload without a duration only sets their
// shared tint. No colour fades every highlight out.
void ColoringRuntimeAreas::SetHighlightColor(std::optional<RGBAColor> color, float duration) {
    for (const auto& area : _areas) {
        const bool highlighted = color && *color == area->Color();
        area->isHighlighted = highlighted;
        area->TweenHighlight(highlighted ? 255 : 0, duration);
    }
}

// One upload serves any number of changed areas. Fill and highlight are tracked apart, so a change
// in one does not upload the other.
void ColoringRuntimeAreas::UpdateAreas() {
    const auto dirtyBlend = [](const auto& area) { return area->isBlendDirty; };
    if (std::ranges::any_of(_areas, dirtyBlend)) {
        UpdatePaletteTexture();
        for (const auto& area : _areas)
            area->isBlendDirty = false;
    }
    const auto dirtyHighlight = [](const auto& area) { return area->isHighlightDirty; };
    if (std::ranges::any_of(_areas, dirtyHighlight)) {
        UpdateHighlightTexture();
        for (const auto& area : _areas)
            area->isHighlightDirty = false;
    }
}

void ColoringRuntimeAreas::UpdatePaletteTexture() {
    if (!_paletteTexture)
        return;
    Texels& texels = *_paletteColors;
    for (const auto& area : _areas) {
        const RGBAColor color = area->Color();
        const size_t at = 4 * size_t(area->Id());
        // The colour's own alpha is scaled by the fade: alpha 200 at blend 128 gives 25600 / 255,
        // cut to 100.
        texels[at] = uint8_t(color.A() * area->blend / 255);
        texels[at + 1] = color.R();
        texels[at + 2] = color.G();
        texels[at + 3] = color.B();
    }
    Upload(texels, *_paletteTexture);
}

void ColoringRuntimeAreas::UpdateHighlightTexture() {
    if (!_highlightTexture)
        return;
    Texels& texels = *_highlightColors;
    for (const auto& area : _areas) {
        // A tint, when set, replaces every area's own colour here. Changing it shows only at the
        // next upload.
        const RGBAColor color = _highlightColor.value_or(area->Color());
        const size_t at = 4 * size_t(area->Id());
        texels[at] = uint8_t(color.A() * area->highlight / 255);
        texels[at + 1] = color.R();
        texels[at + 2] = color.G();
        texels[at + 3] = color.B();
    }
    Upload(texels, *_highlightTexture);
}

void ColoringRuntimeAreas::Upload(const Texels& texels, Texture& texture) {
    // The texture keeps its pixels red first; the palette shader takes each texel's alpha as the area's opacity.
    Bitmap& pixels = texture.Edit();
    for (int i = 0; i < kPaletteWidth; ++i) {
        const uint8_t* texel = &texels[4 * size_t(i)];
        pixels.Set(i, 0, {texel[1], texel[2], texel[3], texel[0]});
    }
}

// The sprite's origin is the picture's centre, so half the size is added after scaling to pixels.
// With width 200 and 100 pixels per unit, x = 0.25 falls in column 125.
int ColoringRuntimeAreas::GetAreaId(Vec3 localPoint) const {
    if (!_image)
        return -1;
    const float ppu = _image->PixelsPerUnit();
    const float column = localPoint.x * ppu + float(_image->Width()) / 2;
    const float row = localPoint.y * ppu + float(_image->Height()) / 2;
    // A point left of or below the picture lies on no pixel, however near.
    if (!(column >= 0) || !(row >= 0))
        return -1;
    // The cast cuts towards zero, so -0.4 would have become column 0 without the check above,
    // whose negated form also turns away NaN. IsPixelInBounds handles the far edges.
    const int x = int(column), y = int(row);
    return _image->IsPixelInBounds(x, y) ? (*_image)(x, y) : -1;
}

// Takes GetAreaId's -1, so a miss can be passed straight on. The area belongs to this object and
// is gone after the next Load.
ColoringRuntimeArea* ColoringRuntimeAreas::GetArea(int id) const {
    if (id < 0)
        return nullptr;
    if (id >= std::ssize(_areas))
        throw ArgumentOutOfRangeError(Format("No area {0} among {1}", id, _areas.size()));
    return _areas[size_t(id)].get();
}

// Areas of ignored colours are passed over, and with no areas at all the answer is true.
bool ColoringRuntimeAreas::IsComplete() const {
    return std::ranges::all_of(_areas, [this](const auto& area) { return !IsPlayed(*area) || area->isFilled; });
}

bool ColoringRuntimeAreas::IsColorComplete(RGBAColor color) const {
    if (IsIgnoredColor(color))
        return true;
    return std::ranges::all_of(_areas, [color](const auto& area) { return area->Color() != color || area->isFilled; });
}

void ColoringRuntimeAreas::GetHighlightedAreas(std::optional<RGBAColor> color,
                                               std::vector<ColoringRuntimeArea*>& result) const {
    result.clear();
    if (!color)
        return;
    for (const auto& area : _areas)
        if (area->Color() == *color)
            result.push_back(area.get());
}

Vec2 ColoringRuntimeAreas::GetTextPosition(const ColoringTextRect& rect) const {
    return _image ? rect.GetLocalSpriteCenter(_image->Width(), _image->Height(), _image->PixelsPerUnit()) : Vec2(0);
}

Vec2 ColoringRuntimeAreas::GetTextSize(const ColoringTextRect& rect) const {
    return _image ? rect.GetLocalSpriteSize(_image->PixelsPerUnit()) : Vec2(0);
}

// Resets this object's shares only, so a picture held elsewhere lives on. The areas keep their
// painted state, and later texture updates do nothing.
void ColoringRuntimeAreas::DestroyCreatedAssets() {
    _indexedSprite = nullptr;
    _outlineSprite = nullptr;
    _paletteTexture = nullptr;
    _highlightTexture = nullptr;
}

// The sprites

void ColoringAreasSprite::RefreshSprite() {
    Sprite& sprite = Object().Get<Sprite>();
    // The picture holds indexes, which are coloured through the palette texture. SetAreas changes
    // neither, so this has to run after it.
    sprite.image = _areas ? _areas->IndexedSprite() : nullptr;
    sprite.OwnMaterial().SetTexture(_palette, _areas ? _areas->PaletteTexture() : nullptr);
}

void ColoringAreasSprite::ClearSprite() {
    Object().Get<Sprite>().image = nullptr;
}

void ColoringAreasSprite::OnPointerClick(const PointerEvent& event) {
    if (!_areas)
        return;
    const Vec2 world = Raycast(event);
    // GetAreaId expects the sprite's own space, so the object's transform is undone first. A miss
    // gives -1, then null, and no event.
    const Vec3 local = Object().InverseTransformPoint(Vec3(world, 0));
    if (ColoringRuntimeArea* area = _areas->GetArea(_areas->GetAreaId(local)))
        click(AreaClickArgs{area, world});
}

void ColoringHighlightSprite::RefreshSprite() {
    Sprite& sprite = Object().Get<Sprite>();
    sprite.image = _areas ? _areas->IndexedSprite() : nullptr;
    sprite.OwnMaterial().SetTexture(_palette, _areas ? _areas->HighlightTexture() : nullptr);
}

void ColoringHighlightSprite::ClearSprite() {
    Object().Get<Sprite>().image = nullptr;
}

// The titles

void ColoringText::SetText(std::string text) {
    Object().Get<Text>().SetText(std::move(text));
}

void ColoringText::SetTextBounds(Vec2 worldPosition, Vec2 size, float angle) {
    Object().SetPosition(Vec3(worldPosition, 0));
    Object().SetLocalAngle(angle);
    // The box is the size scaled up by kPixelsPerUnit; OnLateUpdate divides by the same factor to
    // get back.
    Object().Get<Text>().box = size * kPixelsPerUnit;
}

void ColoringText::SetVisible(bool value) {
    if (_background)
        _background->SetEnabled(value);
    Object().Get<Text>().SetEnabled(value);
}

bool ColoringText::IsVisible() const {
    return Object().Get<Text>().IsEnabled();
}

void ColoringText::OnLateUpdate() {
    if (!_background || !_background->image)
        return;
    const Picture& picture = *_background->image;
    // Only part of the border is added: 40 border pixels at a scale of 0.25 and 100 pixels per
    // unit widen the background by 0.1.
    _background->size =
        Object().Get<Text>().RenderedSize() / kPixelsPerUnit +
        Vec2(picture.Border().x * _borderScaleX, picture.Border().y * _borderScaleY) / picture.PixelsPerUnit();
}

ColoringText& ColoringTexts::GetOrCreateText(int areaId) {
    if (ColoringText* text = FindText(areaId))
        return *text;
    SceneObject& made = _prototype->Object().Instantiate(Object());
    made.SetName(Format("{0:00}", areaId));
    // Switched on explicitly, so the prototype itself may stay inactive.
    made.SetActive(true);
    ColoringText& text = made.Get<ColoringText>();
    _coloringTexts[areaId] = text;
    return text;
}

ColoringText* ColoringTexts::FindText(int areaId) const {
    const auto found = _coloringTexts.find(areaId);
    return found == _coloringTexts.end() ? nullptr : found->second.Get();
}

void ColoringTexts::Clear() {
    for (const auto& [id, text] : _coloringTexts)
        if (text)
            text->Object().Destroy();
    _coloringTexts.clear();
}

// The service

void ColoringRuntimeAreasService::OnCreate() {
    // Until a picture is loaded this is the empty set, in which a tap finds no image and raises no
    // event.
    _coloringAreasSprite->SetAreas(_areas);
    if (_highlightAreasSprite)
        _highlightAreasSprite->SetAreas(_areas);
}

void ColoringRuntimeAreasService::OnDestroy() {
    _areas->DestroyCreatedAssets();
    for (const auto& [config, areas] : _preloadAreas)
        areas->DestroyCreatedAssets();
    _preloadAreas.clear();
    // The set shown may have lived in the map just emptied, so Areas() must stop referring to it.
    _areas = &_emptyAreas;
}

// Finds the config by its address, so a picture met again comes back with its painting. The
// reference holds until OnDestroy.
ColoringRuntimeAreas& ColoringRuntimeAreasService::PreloadConfigs(const TovuColoringRLEConfig& config) {
    if (const auto found = _preloadAreas.find(&config); found != _preloadAreas.end())
        return *found->second;
    auto areas = std::make_unique<ColoringRuntimeAreas>();
    // Loaded before it is stored, so a load that throws leaves no entry and the next call tries
    // again.
    Load(config, *areas);
    return *_preloadAreas.emplace(&config, std::move(areas)).first->second;
}

void ColoringRuntimeAreasService::Load(const TovuColoringRLEConfig& config, ColoringRuntimeAreas& areas) const {
    if (!config.Coloring() || !config.Outline())
        throw ContentError("The colouring picture '" + config.Name() + "' has no image");
    areas.SetIgnoreColors(config.GetIgnoreColorsMap());
    std::map<int, AreaInfo> ignored;
    for (const auto& [id, info] : config.GetIgnoreAreasMap(MinSize()))
        ignored.emplace(id, *info);
    areas.SetIgnoreAreas(std::move(ignored));
    areas.ClearAlpha();
    areas.Load(AsBytes(config.Coloring()->bytes), config.Areas());
    areas.LoadOutline(AsBytes(config.Outline()->bytes));
    areas.FillIgnoreAreas();
    // Sets the tint only. Every highlight is still 0 here, so the colour can wait for the next
    // upload.
    areas.SetHighlightColor(_useHighlightColor ? std::optional(RGBAColor(_highlightColor)) : std::nullopt);
}

void ColoringRuntimeAreasService::LoadConfig() {
    if (!_config)
        throw InvalidOperationError("No colouring picture to show");
    // If loading throws, _areas still points at the picture shown before.
    _areas = &PreloadConfigs(*_config);
    _coloringAreasSprite->SetAreas(_areas);
    if (_highlightAreasSprite)
        _highlightAreasSprite->SetAreas(_areas);
    if (_outline)
        _outline->image = _areas->OutlineSprite();
    _coloringAreasSprite->RefreshSprite();
    if (_highlightAreasSprite)
        _highlightAreasSprite->RefreshSprite();
    // Titles are kept by area id, and every picture counts its ids from 0, so old titles would be
    // taken for the new picture's.
    if (_coloringTexts)
        _coloringTexts->Clear();
}

int ColoringRuntimeAreasService::GetAreasCount(const TovuColoringRLEConfig& config) const {
    const auto ignored = config.GetIgnoreAreasMap(MinSize());
    return int(
        std::ranges::count_if(config.Areas(), [&](const AreaInfo& area) { return !ignored.contains(area.Id()); }));
}

void ColoringRuntimeAreasService::SetColorTitle(RGBAColor color, std::string_view title) {
    if (!_coloringTexts)
        return;
    // Estimates the title's width over height from its length: a length of 6 gives an aspect of 4.
    const float aspect = float(Utf8::Length(title)) / 1.5f;
    for (const auto& area : _areas->Areas()) {
        // A painted area needs no title: one too small to play is painted from the start, and its title could
        // never be tapped away.
        if (area->Color() != color || area->isFilled)
            continue;
        const ColoringTextRect* rect = ChooseTextBounds(area->GetAreaInfo().TextBounds(), aspect);
        if (!rect)
            continue;
        // A second call for the same colour moves and rewords the titles already made.
        ColoringText& text = _coloringTexts->GetOrCreateText(area->Id());
        text.SetTextBounds(GetTextWorldPosition(*rect), GetTextSize(*rect), float(rect->Angle()));
        text.SetText(std::string(title));
    }
}

void ColoringRuntimeAreasService::SetColorTitleVisible(int areaId, bool visible) {
    if (_coloringTexts)
        _coloringTexts->GetOrCreateText(areaId).SetVisible(visible);
}

Vec2 ColoringRuntimeAreasService::GetTextWorldPosition(const ColoringTextRect& rect) const {
    return Vec2(Object().TransformPoint(Vec3(_areas->GetTextPosition(rect), 0)));
}

const ColoringTextRect* ColoringRuntimeAreasService::ChooseTextBounds(std::span<const ColoringTextRect> boundsArray,
                                                                      float aspect) {
    const ColoringTextRect* chosen = nullptr;
    float nearest = 0;
    for (const ColoringTextRect& rect : boundsArray) {
        const Vec2 proportion = rect.Aspect();
        const float distance = std::abs(proportion.x / proportion.y - aspect);
        // The first rectangle is taken whatever its distance, as nearest means nothing before it.
        // Aspects 2 and 6 are both 2 away from 4, and the second wins. The result points into the
        // caller's span.
        if (!chosen || distance <= nearest) {
            chosen = &rect;
            nearest = distance;
        }
    }
    return chosen;
}

} // namespace Ruridid::Coloring
