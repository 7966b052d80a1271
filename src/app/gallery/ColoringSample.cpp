/*
 * Shows a colouring image as a picture of area ids drawn through a one-row palette, so that
 * filling an area changes a single texel. OnStart builds both textures, paints each area's entry
 * and puts a copy of the label prefab on each area to be played. A click is turned into a pixel,
 * the pixel into an area id, and the id into a label to remove. The map of labels is also the
 * record of what is still to fill.
 */
#include "app/gallery/ColoringSample.h"

#include "engine/text/Text.h"

namespace Ruridid {
namespace {

constexpr int kLeastSide = 60;
constexpr uint8_t kPale = 70, kFull = 255;

} // namespace

void ColoringSample::OnStart() {
    _editing->LoadImages();
    const RGBAPaletteImage& image = _editing->ColoringImage().value();
    const float pixelsPerUnit = image.PixelsPerUnit();
    _palette = std::make_shared<Texture>(Bitmap(RGBAPaletteImage::kMaxColors, 1), TextureFilter::Point);
    Sprite& sprite = Object().Get<Sprite>();
    sprite.image = std::make_shared<Picture>(image.ToIndexedTexture(), std::nullopt, Vec2(0.5f), pixelsPerUnit);
    sprite.OwnMaterial().SetTexture("_Palette", _palette);

    // Ignored areas are shown in full from the start and get no label, so a click on one finds
    // nothing to do.
    const auto ignored = _editing->GetConfig()->GetIgnoreAreasMap(Vec2i(kLeastSide));
    for (const AreaInfo& area : _editing->GetConfig()->Areas()) {
        Paint(area.Id(), ignored.contains(area.Id()) ? kFull : kPale);
        if (ignored.contains(area.Id()))
            continue;
        const ColoringTextRect& place = At(area.TextBounds(), _editing->AspectIndex(), "an area's labels");
        SceneObject& label = _editing->TextPrefab()->Object().Instantiate(Object());
        label.SetLocalPosition(place.GetLocalSpriteCenter(image.Width(), image.Height(), pixelsPerUnit));
        label.SetLocalAngle(float(place.Angle()));
        label.Get<Text>().box = place.GetLocalSpriteSize(pixelsPerUnit) * kPixelsPerUnit;
        label.Get<ColoringTextEditing>().SetText(_editing->GetTextForAspect());
        label.SetActive(true);
        _labels[area.Id()] = &label;
    }
}

void ColoringSample::OnPointerClick(const PointerEvent& event) {
    const RGBAPaletteImage& image = _editing->ColoringImage().value();
    const Vec2 local(Object().InverseTransformPoint(event.WorldPosition(Object().Position().z)));
    // The object's origin is the picture's centre, hence the added half size: in a picture 200
    // pixels wide at 100 a unit, x = -0.5 gives -50 + 100 = pixel 50. Flooring sends -0.3 to -1,
    // out of bounds, where a plain cast would give 0.
    const Vec2i pixel(glm::floor(local * image.PixelsPerUnit() + Vec2(image.Width(), image.Height()) / 2.f));
    if (!image.IsPixelInBounds(pixel.x, pixel.y))
        return;
    // Extracting takes the label out of the map as it is looked up, so a second click on the same
    // area does nothing.
    if (const auto filled = _labels.extract(image(pixel.x, pixel.y))) {
        Paint(filled.key(), kFull);
        filled.mapped()->Destroy();
    }
}

void ColoringSample::Paint(int areaId, uint8_t opacity) {
    _palette->Edit().Set(areaId, 0, _editing->ColoringImage()->GetColor(areaId).Blend(opacity).ToColor32());
}

} // namespace Ruridid
