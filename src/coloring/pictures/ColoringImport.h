#pragma once

#include "coloring/pictures/PictureController.h"
#include "imaging/records/TovuColoringAreas.h"
#include "imaging/records/TovuColoringImport.h"

// What the import leaves on a picture made of parts, and the hooks that copy it into the picture's own fields.

namespace Ruridid {
class Particles;
class PolygonCollider;
class TovuSpriteAdditionalJpgTexture;
} // namespace Ruridid

namespace Ruridid::Coloring {

class ColoringImportData;
class ColoringImportPartData;

class ColoringDataImporter : public Component {
public:
    virtual void Import(ColoringImportData& coloringData) = 0;

    BOOST_DESCRIBE_CLASS(ColoringDataImporter, (Component), (), (), ())
};

class ColoringPartDataImporter : public Component {
public:
    virtual void Import(ColoringImportData& coloringData, ColoringImportPartData& coloringPartData) = 0;

    BOOST_DESCRIBE_CLASS(ColoringPartDataImporter, (Component), (), (), ())
};

/// On a part: the imported area and the pieces made from it.
class ColoringImportPartData : public Component {
public:
    const TovuColoringArea& SourceArea() const { return _sourceArea; }
    const std::vector<Ref<ColoringPartDataImporter>>& Importers() const { return _importers; }

private:
    TovuColoringArea _sourceArea;
    std::vector<Ref<Sprite>> _spriteColorRenderers, _spriteRenderers;
    std::vector<Ref<Particles>> _particles;
    std::vector<Ref<SceneObject>> _transforms;
    std::vector<Ref<PolygonCollider>> _colliders;
    std::vector<Ref<SceneObject>> _texts;
    std::vector<Ref<ColoringPartDataImporter>> _importers;

    BOOST_DESCRIBE_CLASS(ColoringImportPartData, (Component), (), (),
                         (_sourceArea, _spriteColorRenderers, _spriteRenderers, _particles, _transforms, _colliders,
                          _texts, _importers))
};

/// On a decoration, which the child does not paint.
class ColoringImportDecorData : public Component {
public:
    const TovuColoringArea& SourceArea() const { return _sourceArea; }

private:
    TovuColoringArea _sourceArea;
    std::vector<Ref<Sprite>> _spriteRenderers;
    std::vector<Ref<SceneObject>> _transforms;

    BOOST_DESCRIBE_CLASS(ColoringImportDecorData, (Component), (), (), (_sourceArea, _spriteRenderers, _transforms))
};

/// On a picture: its named colours, its areas and the records of its parts.
class ColoringImportData : public Component {
public:
    const TovuColoringPalette& Palette() const { return *_palette; }
    const std::vector<Ref<ColoringImportPartData>>& Parts() const { return _parts; }

    /// Runs the picture's hooks, then each part's.
    void Import();

private:
    Ref<TovuColoringPalette> _palette;
    Ref<TovuColoringAreasConfig> _areas;
    Ref<SceneObject> _partsRoot, _decorsRoot;
    std::vector<Ref<Sprite>> _outlines, _fulls;
    std::vector<Ref<TovuSpriteAdditionalJpgTexture>> _jpgs;
    std::vector<Ref<SceneObject>> _outlinesPositions;
    std::vector<Ref<ColoringImportPartData>> _parts;
    std::vector<Ref<ColoringDataImporter>> _importers;

    BOOST_DESCRIBE_CLASS(ColoringImportData, (Component), (Import), (),
                         (_palette, _areas, _partsRoot, _decorsRoot, _outlines, _fulls, _jpgs, _outlinesPositions,
                          _parts, _importers))
};

/// Gives the picture its parts, in the order of the records.
class PictureImporter : public ColoringDataImporter {
public:
    void Import(ColoringImportData& coloringData) override;

private:
    Ref<Picture> _picture;

    BOOST_DESCRIBE_CLASS(PictureImporter, (ColoringDataImporter), (), (), (_picture))
};

/// Gives a part the name and the colour of its palette entry.
class PicturePartImporter : public ColoringPartDataImporter {
public:
    void Import(ColoringImportData& coloringData, ColoringImportPartData& coloringPartData) override;

private:
    Ref<PicturePart> _picturePart;

    BOOST_DESCRIBE_CLASS(PicturePartImporter, (ColoringPartDataImporter), (), (), (_picturePart))
};

/// Shows one piece of a picture's atlas on the Sprite beside it: the import packs all the pieces of a picture into
/// one texture.
class AtlasPiece : public Component {
protected:
    void OnCreate() override;

private:
    std::shared_ptr<::Ruridid::Picture> _atlas;
    /// Left, bottom, width and height, in the atlas's pixels from its bottom left.
    Vec4 _rect{0};
    Vec2 _pivot{0.5f};
    float _pixelsPerUnit = 100;

    BOOST_DESCRIBE_CLASS(AtlasPiece, (Component), (), (), (_atlas, _rect, _pivot, _pixelsPerUnit))
};

/// An entry of an imported palette.
class ColorInfo {
public:
    ColorInfo() = default;
    ColorInfo(std::string name, Color color, bool isDecor) : _name(std::move(name)), _color(color), _isDecor(isDecor) {}

    const std::string& Name() const { return _name; }
    Color GetColor() const { return _color; }
    bool IsDecor() const { return _isDecor; }

private:
    std::string _name;
    Color _color{0, 0, 0, 0};
    bool _isDecor = false;

    BOOST_DESCRIBE_CLASS(ColorInfo, (), (), (), (_name, _color, _isDecor))
};

/// How many pixels of a colour were counted.
struct ColorStatistics {
    explicit ColorStatistics(Color color) : color(color) {}

    const Color color;
    int count = 0;
};

/// A 256 x 2 texture: in its first row each colour with its fill amount as alpha, in its second a position for each.
class FillAmountPalette {
public:
    static constexpr int kWidth = 256;

    /// Throws ArgumentOutOfRangeError for more colours than the texture holds.
    explicit FillAmountPalette(std::vector<Color32> colors);

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void Apply();
    void Clear();
    bool IsFull() const;
    void SetPosition(int i, Vec3 p);
    void SetAlpha(int i, uint8_t alpha);

private:
    std::vector<Color32> _colors;
    std::vector<Vec3> _points;
    /// Four bytes a texel, alpha first, row after row.
    std::array<uint8_t, 4 * kWidth * 2> _rawData{};
    std::shared_ptr<Texture> _texture;
};

/// Names files and folders in Latin letters.
class TovuColoringTransliterationNamingRules : public TovuColoringNamingRulesBase {
public:
    std::string ConvertDirectoryName(std::string_view value) const override { return Converted(value); }
    std::string ConvertFileName(std::string_view value) const override { return Converted(value); }

private:
    static std::string Converted(std::string_view value);

    BOOST_DESCRIBE_CLASS(TovuColoringTransliterationNamingRules, (TovuColoringNamingRulesBase), (), (), ())
};

} // namespace Ruridid::Coloring
