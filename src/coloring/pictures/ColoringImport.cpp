/*
 * Carries imported data into a picture: hooks on the picture run first, then hooks on each part,
 * which can copy the name and colour of the part's palette entry. AtlasPiece cuts one sprite out
 * of a shared atlas when it is created. FillAmountPalette keeps colours and positions in memory
 * and rewrites its whole texture after a change. The naming rules lower the case of a name and
 * then transliterate it.
 */
#include "coloring/pictures/ColoringImport.h"

#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/physics/Collider.h"
#include "engine/render/Particles.h"
#include "imaging/sprites/JpgImages.h"
#include "shell/ui/Transliteration.h"

namespace Ruridid::Coloring {

void ColoringImportData::Import() {
    for (const auto& importer : _importers)
        if (importer)
            importer->Import(*this);
    for (const auto& part : _parts)
        if (part)
            for (const auto& importer : part->Importers())
                if (importer)
                    importer->Import(*this, *part);
}

void PictureImporter::Import(ColoringImportData& coloringData) {
    // Cleared first, so running the import again replaces the list instead of doubling it.
    _picture->parts.clear();
    for (const auto& record : coloringData.Parts())
        _picture->parts.emplace_back(record->Object().Get<PicturePart>());
}

void PicturePartImporter::Import(ColoringImportData& coloringData, ColoringImportPartData& coloringPartData) {
    // Parts with the same colour id get the same colorName, and Picture::GetParts groups them by
    // that name.
    const int id = coloringPartData.SourceArea().ColorId();
    _picturePart->colorName = coloringData.Palette().GetColorName(id);
    _picturePart->sourceColor = coloringData.Palette()[id];
}

void AtlasPiece::OnCreate() {
    if (!_atlas)
        throw ContentError("An atlas piece of " + Object().Path() + " names no atlas");
    // Width and height become a far corner: (10, 20, 30, 40) gives min (10, 20) and max (40, 60).
    const Rect pixels{{_rect.x, _rect.y}, {_rect.x + _rect.z, _rect.y + _rect.w}};
    const Rect whole = _atlas->PixelRect();
    // The size test is negated as a whole so that NaN is refused too, since NaN > 0 is false.
    if (!(pixels.Width() > 0 && pixels.Height() > 0) || !whole.Contains(pixels.min) || !whole.Contains(pixels.max))
        throw ContentError("The atlas piece of " + Object().Path() + " lies outside " + _atlas->Name());
    Object().Get<Sprite>().image =
        std::make_shared<::Ruridid::Picture>(_atlas->GetTexture(), pixels, _pivot, _pixelsPerUnit);
}

FillAmountPalette::FillAmountPalette(std::vector<Color32> colors)
    : _colors(std::move(colors)), _points(_colors.size(), Vec3(0)) {
    // Entry 255 writes its position at byte 4 * (256 + 255) = 2044, the last texel of the buffer.
    // One more colour would spill into the second row, and its position past the end.
    if (std::ssize(_colors) > kWidth)
        throw ArgumentOutOfRangeError(Format("A fill palette holds {0} colours, not {1}", kWidth, _colors.size()));
    _texture = std::make_shared<Texture>(Bitmap(kWidth, 2), TextureFilter::Point);
    Apply();
}

void FillAmountPalette::Apply() {
    const auto write = [this](size_t at, Color32 color) {
        _rawData[at] = color.a;
        _rawData[at + 1] = color.r;
        _rawData[at + 2] = color.g;
        _rawData[at + 3] = color.b;
    };
    // Clamps, then rounds: 0.5 gives 127.5 and is stored as 128, while -1 gives 0 and 3 gives 255.
    const auto channel = [](float value) { return uint8_t(std::lround(std::clamp(value, 0.f, 1.f) * 255)); };
    for (size_t i = 0; i < _points.size(); ++i) {
        write(4 * i, _colors[i]);
        const Vec3 p = _points[i];
        write(4 * (kWidth + i), {channel(p.x), channel(p.y), channel(p.z), 255});
    }
    Bitmap& pixels = _texture->Edit();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const uint8_t* texel = &_rawData[4 * (size_t(y) * kWidth + size_t(x))];
            // The buffer keeps alpha first and Set takes it last, hence the shifted indices.
            pixels.Set(x, y, {texel[1], texel[2], texel[3], texel[0]});
        }
}

void FillAmountPalette::Clear() {
    // Entry 0 keeps its alpha here, and IsFull ignores it as well.
    for (size_t i = 1; i < _colors.size(); ++i)
        _colors[i].a = 0;
    Apply();
}

bool FillAmountPalette::IsFull() const {
    // Guards begin() + 1, which is not valid on an empty list.
    return _colors.size() <= 1 ||
           std::all_of(_colors.begin() + 1, _colors.end(), [](Color32 color) { return color.a == 255; });
}

void FillAmountPalette::SetPosition(int i, Vec3 p) {
    // A negative index turns into a huge size_t, so at() throws for it as it does past the end,
    // before the texture is touched.
    _points.at(size_t(i)) = p;
    Apply();
}

void FillAmountPalette::SetAlpha(int i, uint8_t alpha) {
    _colors.at(size_t(i)).a = alpha;
    Apply();
}

std::string TovuColoringTransliterationNamingRules::Converted(std::string_view value) {
    // Decoded first because a letter can take several bytes in UTF-8, and case is lowered by whole
    // character.
    std::u32string characters = Utf8::Decode(value);
    for (char32_t& character : characters)
        character = Utf8::ToLower(character);
    return Transliteration::Transliterate(Utf8::Encode(characters));
}

} // namespace Ruridid::Coloring
