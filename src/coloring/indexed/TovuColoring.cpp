/*
 * Draws a colouring picture as a texture of indices looked up in a palette texture, so that an
 * area is shown or hidden by changing one palette entry's alpha. TovuColoring holds the grid and
 * the areas, filled either by loading or by SetImage, and makes textures and sprites from them
 * while keeping a reference to each. TovuColoringSprite takes an indexed sprite and a Palette from
 * it, hides the areas, and gives the palette's texture to the material. A tap then goes through
 * GetArea to SetAlpha, which writes to that same texture.
 */
#include "coloring/indexed/TovuColoring.h"

#include "engine/base/Format.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace Ruridid::Coloring {

namespace {

constexpr float kPixelsPerUnit = 100;
/// The most colours that a grid of bytes names, with index 0 for the background.
constexpr int kMostColors = 255;

void Upload(std::span<const uint8_t> argb, Texture& texture) {
    // The texture keeps its texels red first.
    Bitmap& pixels = texture.Edit();
    for (int i = 0; i < pixels.Width(); ++i)
        pixels.Set(i, 0,
                   {argb[4 * size_t(i) + 1], argb[4 * size_t(i) + 2], argb[4 * size_t(i) + 3], argb[4 * size_t(i)]});
}

} // namespace

// Palette

Palette::Palette(std::vector<Color32> colors) : _colors(std::move(colors)) {
    if (std::ssize(_colors) > kWidth)
        throw ArgumentOutOfRangeError(Format("A palette holds {0} colours, not {1}", kWidth, _colors.size()));
    _texture = std::make_shared<Texture>(Bitmap(kWidth, 1), TextureFilter::Point);
    Apply();
}

// Rewrites the whole row from _colors, so it has to follow each change to them. Colour 1 fills
// bytes 4 to 7. Entries past the last colour keep the zeros they began with and stay transparent.
void Palette::Apply() {
    for (size_t i = 0; i < _colors.size(); ++i) {
        const Color32 color = _colors[i];
        _rawData[4 * i] = color.a;
        _rawData[4 * i + 1] = color.r;
        _rawData[4 * i + 2] = color.g;
        _rawData[4 * i + 3] = color.b;
    }
    Upload(_rawData, *_texture);
}

// Only the alpha is dropped; red, green and blue remain, so SetAlpha alone brings a colour back.
void Palette::Clear() {
    for (size_t i = 1; i < _colors.size(); ++i)
        _colors[i].a = 0;
    Apply();
}

void Palette::SetAlpha(int i, uint8_t alpha) {
    // A negative index becomes a huge one in the cast, so at() throws for it just as for one past
    // the end.
    _colors.at(size_t(i)).a = alpha;
    Apply();
}

bool Palette::IsFull() const {
    // The smaller of 1 and the size keeps the start from passing the end when there are no
    // colours. A palette that is empty or has only a background counts as full, since nothing is
    // left to check.
    return std::all_of(_colors.begin() + std::min<ptrdiff_t>(1, std::ssize(_colors)), _colors.end(),
                       [](Color32 color) { return color.a == 255; });
}

// TovuColoring

void TovuColoring::OnLoaded() {
    // Negative sides are refused before the casts, which would turn them into huge numbers. The
    // limit is 67,108,864 pixels, so 8192 x 8192 just passes.
    if (_width < 0 || _height < 0 || size_t(_width) * size_t(_height) > size_t(1 << 26))
        throw ContentError(Format("A picture of {0} x {1} pixels", _width, _height));
    if (!_pixels)
        return;
    const std::string& bytes = _pixels->bytes;
    if (bytes.size() != size_t(_width) * size_t(_height))
        throw ContentError(Format("{0} bytes for a picture of {1} x {2} pixels", bytes.size(), _width, _height));
    _grid.assign(bytes.begin(), bytes.end());
}

void TovuColoring::SetImage(int width, int height, const PixelGrid<int>& pixels, std::span<const Color> colors) {
    if (std::ssize(colors) > kMostColors)
        throw ArgumentError(Format("{0} colours do not fit a grid of bytes", colors.size()));
    // Both checks come before the first write, so a refused image leaves the old one whole.
    if (pixels.Width() != width || pixels.Height() != height)
        throw ArgumentError("The grid is not of the picture's size");
    _width = width;
    _height = height;
    _grid.assign(size_t(width) * size_t(height), 0);
    // Rows follow each other without gaps: in a picture 10 wide, pixel (3, 2) is at 2 * 10 + 3 =
    // 23. The other methods that read the grid count the same way.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            _grid[size_t(y) * size_t(width) + size_t(x)] = uint8_t(pixels(x, y) & 0xFF);
    _areas.clear();
    // An area's id is its position in the list, and so also its palette entry. Taps depend on
    // this: GetArea finds an area by position, but the palette is then changed by its Id().
    for (size_t i = 0; i < colors.size(); ++i)
        _areas.emplace_back(int(i), colors[i]);
}

std::vector<Color32> TovuColoring::AreaColors() const {
    std::vector<Color32> colors;
    for (const TovuSImpleColoringArea& area : _areas)
        colors.push_back(Color32::From(area.GetColor()));
    return colors;
}

const TovuSImpleColoringArea& TovuColoring::AreaOf(uint8_t index) const {
    // With 3 areas the valid indices are 0 to 2, and a pixel of index 3 throws.
    if (index >= _areas.size())
        throw ArgumentOutOfRangeError(Format("A pixel of index {0} among {1} areas", index, _areas.size()));
    return _areas[index];
}

std::unique_ptr<Palette> TovuColoring::CreatePalette() {
    auto palette = std::make_unique<Palette>(AreaColors());
    _createdTextures.push_back(palette->GetTexture());
    return palette;
}

std::shared_ptr<Texture> TovuColoring::CreatePaletteTexture() {
    // This palette ends with the call, but its texture is shared and lives on. It has the areas'
    // colours as they are, with none hidden.
    const Palette palette(AreaColors());
    _createdTextures.push_back(palette.GetTexture());
    return palette.GetTexture();
}

std::shared_ptr<Texture> TovuColoring::CreateIndexedTexture() {
    Bitmap indices(_width, _height, PixelFormat::Alpha);
    // An Alpha bitmap has one byte a pixel, like the grid. The copy is as long as the grid, which
    // must therefore never be larger than width times height.
    std::ranges::copy(_grid, indices.Bytes().begin());
    auto texture = std::make_shared<Texture>(std::move(indices), TextureFilter::Point);
    _createdTextures.push_back(texture);
    return texture;
}

std::shared_ptr<Texture> TovuColoring::CreateFullColorTexture() {
    Bitmap colors(_width, _height);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x)
            colors.Set(x, y, Color32::From(AreaOf(_grid[size_t(y) * size_t(_width) + size_t(x)]).GetColor()));
    auto texture = std::make_shared<Texture>(std::move(colors), TextureFilter::Point);
    _createdTextures.push_back(texture);
    return texture;
}

std::shared_ptr<Picture> TovuColoring::CreateCreateIndexedSprite() {
    auto sprite = std::make_shared<Picture>(CreateIndexedTexture(), std::nullopt, Vec2(0.5f), kPixelsPerUnit);
    _createdSprites.push_back(sprite);
    return sprite;
}

std::shared_ptr<Picture> TovuColoring::CreateFullColorSprite() {
    auto sprite = std::make_shared<Picture>(CreateFullColorTexture(), std::nullopt, Vec2(0.5f), kPixelsPerUnit);
    _createdSprites.push_back(sprite);
    return sprite;
}

const TovuSImpleColoringArea* TovuColoring::GetArea(Vec2 localSpritePoint) const {
    // The sprite's origin is its centre: in a picture 512 wide, x = 1 gives 100 + 256 = pixel 356.
    // The tests for negatives come before the cast to int, which would turn -0.4 into 0, and their
    // negated form also refuses NaN.
    const Vec2 pixel = localSpritePoint * kPixelsPerUnit + Vec2(_width, _height) * 0.5f;
    // A point left of or below the picture lies on none of its pixels.
    if (!(pixel.x >= 0) || !(pixel.y >= 0))
        return nullptr;
    const int x = int(pixel.x), y = int(pixel.y);
    // The sides are 512 by default even when no bytes were loaded, so being within them does not
    // prove that there is a grid to read.
    if (x >= _width || y >= _height || _grid.empty())
        return nullptr;
    const uint8_t index = _grid[size_t(y) * size_t(_width) + size_t(x)];
    return index == 0 ? nullptr : &AreaOf(index);
}

void TovuColoring::DestroyCreatedAssets() {
    // This drops only the references held here; a texture that a Palette still shares stays alive.
    _createdTextures.clear();
    _createdSprites.clear();
}

// TovuColoringSprite

void TovuColoringSprite::OnCreate() {
    _palette = _coloring->CreatePalette();
    // The new palette has the areas' own colours, so they are hidden before the material gets its
    // texture.
    _palette->Clear();
    Sprite& sprite = Object().Get<Sprite>();
    sprite.image = _coloring->CreateCreateIndexedSprite();
    if (!sprite.material)
        throw ContentError("A colouring sprite needs the palette shader's material");
    sprite.material->SetTexture("_Palette", _palette->GetTexture());
}

void TovuColoringSprite::OnDestroy() {
    // The lists belong to the TovuColoring, so this empties them for every sprite that uses the
    // same one.
    _coloring->DestroyCreatedAssets();
}

void TovuColoringSprite::OnPointerClick(const PointerEvent& event) {
    const Vec3 local = Object().InverseTransformPoint(event.WorldPosition(0));
    if (const TovuSImpleColoringArea* area = _coloring->GetArea(Vec2(local)))
        _palette->SetAlpha(area->Id(), 255);
}

// Uses a palette texture of its own, so _palette is left untouched and need not exist yet.
void TovuColoringSprite::Preview() {
    Sprite& sprite = Object().Get<Sprite>();
    sprite.image = _coloring->CreateCreateIndexedSprite();
    if (sprite.material)
        sprite.material->SetTexture("_Palette", _coloring->CreatePaletteTexture());
}

void TovuColoringSprite::ClearPreview() {
    Object().Get<Sprite>().image = nullptr;
    _coloring->DestroyCreatedAssetsImmediate();
}

} // namespace Ruridid::Coloring
