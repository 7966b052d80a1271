#pragma once

#include "engine/assets/Assets.h"
#include "engine/input/Pointer.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Config.h"
#include "imaging/pixels/PixelGrid.h"

#include <array>

// A colouring picture drawn through its palette: one byte a pixel, one area a palette entry, and an area shows its
// colour once it is tapped.

namespace Ruridid::Coloring {

class TovuSImpleColoringArea {
public:
    TovuSImpleColoringArea() = default;
    TovuSImpleColoringArea(int id, Color color) : _id(id), _color(color) {}

    int Id() const { return _id; }
    Color GetColor() const { return _color; }

private:
    int _id = 0;
    Color _color{0, 0, 0, 0};

    BOOST_DESCRIBE_CLASS(TovuSImpleColoringArea, (), (), (), (_id, _color))
};

/// The live colours of a picture, in a 256 x 1 texture. Entry 0 is the background: it is never hidden, and a palette
/// is full when every other entry is opaque.
class Palette {
public:
    static constexpr int kWidth = 256;

    /// Throws ArgumentOutOfRangeError for more entries than the texture holds.
    explicit Palette(std::vector<Color32> colors);

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    const std::vector<Color32>& Colors() const { return _colors; }

    void Apply();
    void Clear();
    void SetAlpha(int i, uint8_t alpha);
    bool IsFull() const;

private:
    std::vector<Color32> _colors;
    /// Four bytes a texel: alpha, red, green, blue.
    std::array<uint8_t, 4 * kWidth> _rawData{};
    std::shared_ptr<Texture> _texture;
};

/// The picture: the palette index of each pixel, bottom row first, and an area for each index.
class TovuColoring : public Config {
public:
    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<uint8_t>& Pixels() const { return _grid; }
    const std::vector<TovuSImpleColoringArea>& Areas() const { return _areas; }

    /// Takes a grid of indices and the colour of each. More colours than a byte can name (255, the background
    /// aside) throw ArgumentError and change nothing.
    void SetImage(int width, int height, const PixelGrid<int>& pixels, std::span<const Color> colors);

    std::unique_ptr<Palette> CreatePalette();
    std::shared_ptr<Texture> CreatePaletteTexture();
    std::shared_ptr<Texture> CreateIndexedTexture();
    std::shared_ptr<Texture> CreateFullColorTexture();
    std::shared_ptr<Picture> CreateCreateIndexedSprite();
    std::shared_ptr<Picture> CreateFullColorSprite();

    /// The area under a point of a sprite of the picture, which is centred at 100 pixels a unit; null off the picture
    /// and on the background.
    const TovuSImpleColoringArea* GetArea(Vec2 localSpritePoint) const;

    /// Let go of every texture and sprite made so far; a second call does nothing.
    void DestroyCreatedAssets();
    void DestroyCreatedAssetsImmediate() { DestroyCreatedAssets(); }

private:
    void OnLoaded() override;
    std::vector<Color32> AreaColors() const;
    const TovuSImpleColoringArea& AreaOf(uint8_t index) const;

    std::shared_ptr<BytesAsset> _pixels;
    int _width = 512, _height = 512;
    std::vector<TovuSImpleColoringArea> _areas;

    std::vector<uint8_t> _grid;
    std::vector<std::shared_ptr<Picture>> _createdSprites;
    std::vector<std::shared_ptr<Texture>> _createdTextures;

    BOOST_DESCRIBE_CLASS(TovuColoring, (Config), (), (), (_pixels, _width, _height, _areas))
};

/// Shows a TovuColoring with every area hidden, and colours an area in when it is tapped.
class TovuColoringSprite : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;
    Palette& GetPalette() const { return *_palette; }
    const TovuColoring& GetColoring() const { return *_coloring; }

    /// Shows the whole picture in its colours.
    void Preview();
    void ClearPreview();

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<TovuColoring> _coloring;
    std::unique_ptr<Palette> _palette;

    BOOST_DESCRIBE_CLASS(TovuColoringSprite, (Component), (), (), (_coloring))
};

} // namespace Ruridid::Coloring
