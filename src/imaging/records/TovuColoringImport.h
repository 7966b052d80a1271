/*
 * Holds the settings of a colouring import and finds a picture's source files by its name.
 * TovuColoringImportPipeline carries the values shared by all pictures, and
 * TovuColoringAssetsConfig carries one picture's own set with a reference to the pipeline; both
 * embed the same three setting classes. TovuColoringPrefabConfig then refers to the areas and
 * palette that belong to one picture. The fields are listed for Boost.Describe, and the initial
 * values written here stand wherever nothing else is set.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "imaging/records/TovuColoringAreas.h"
#include "imaging/records/TovuSdfConfigs.h"

// The settings for importing colouring pictures from folders of painted files.

namespace Ruridid {

/// Turns the names of source files into those of the assets made from them.
class TovuColoringNamingRulesBase : public Config {
public:
    // Folders and files have separate rules, so one can change without the other. Both return a
    // string of their own, which may outlive the view passed in.
    virtual std::string ConvertDirectoryName(std::string_view value) const = 0;
    virtual std::string ConvertFileName(std::string_view value) const = 0;
};

/// Keeps every name.
class TovuColoringDefaultNamingRules : public TovuColoringNamingRulesBase {
public:
    std::string ConvertDirectoryName(std::string_view value) const override { return std::string(value); }
    std::string ConvertFileName(std::string_view value) const override { return std::string(value); }

    BOOST_DESCRIBE_CLASS(TovuColoringDefaultNamingRules, (TovuColoringNamingRulesBase), (), (), ())
};

/// How a drawing is cut into areas: the arguments of ContourTracer, PixelsGraph and RGBAImage::DownSample.
class TovuColoringConfig {
public:
    // Signed here but unsigned in ContourTracer::Trace, so it must not be negative: -1 would turn
    // into a huge gap.
    int GapLength() const { return _gapLength; }
    float Product() const { return _product; }
    float Threshold() const { return _threshold; }
    float Tolerance() const { return _tolerance; }
    // Empty by default, so no colour is ignored until one is listed.
    const std::vector<Color>& IgnoreColors() const { return _ignoreColors; }
    const std::vector<Color>& DecorColors() const { return _decorColors; }
    Color ContourColor() const { return _contourColor; }
    int DownSampleRate() const { return _downSampleRate; }
    int OutlineDownSampleRate() const { return _outlineDownSampleRate; }
    int MaskDownSampleRate() const { return _maskDownSampleRate; }
    int ExpandAreas() const { return _expandAreas; }
    int CollapsePaletteEps() const { return _collapsePaletteEps; }
    int MajorColorLimit() const { return _majorColorLimit; }
    int SquareLimit() const { return _squareLimit; }
    int LineLimit() const { return _lineLimit; }
    float AlphaCutOff() const { return _alphaCutOff; }

private:
    // Longer straight runs than this gap allows keep their corner in a traced border; shorter ones
    // can be smoothed away.
    int _gapLength = 3;
    // _product is the cosine of the largest turn that still counts as straight: 0.99 is about 8
    // degrees, and a value nearer to 1 keeps more corners.
    float _product = 0.99f, _threshold = 0.5f, _tolerance = 0.5f;
    // The inner braces make a list of one colour, opaque white, so white areas count as decoration
    // by default.
    std::vector<Color> _ignoreColors, _decorColors{Color{1, 1, 1, 1}};
    Color _contourColor{0, 0, 0, 1};
    // Areas, outline and mask each have a rate of their own; changing one leaves the other two as
    // they are.
    int _downSampleRate = 2, _outlineDownSampleRate = 2, _maskDownSampleRate = 2;
    int _expandAreas = 4, _collapsePaletteEps = 16, _majorColorLimit = 128, _squareLimit = 16, _lineLimit = 4;
    float _alphaCutOff = 0.99f;

    // A field that is added to the class must be added here too, or code that goes through the
    // description will not see it. A name listed here without a field does not compile.
    BOOST_DESCRIBE_CLASS(TovuColoringConfig, (), (), (),
                         (_gapLength, _product, _threshold, _tolerance, _ignoreColors, _decorColors, _contourColor,
                          _downSampleRate, _outlineDownSampleRate, _maskDownSampleRate, _expandAreas,
                          _collapsePaletteEps, _majorColorLimit, _squareLimit, _lineLimit, _alphaCutOff))
};

/// Where an import finds its sources, a folder for each picture, and what it calls its results.
class TovuColoringImportConfig {
public:
    using Path = std::filesystem::path;

    // With the default pattern, area 7 of group 2 in colour 5 becomes "7_g2_color5.png".
    std::string FormatAreaName(int areaId, int groupId, int colorId) const;
    std::string FormatColorName(int colorId) const;

    /// The import folder, beside the app's content folder.
    Path GetImportRoot() const;
    /// The root's folders, in no set order. Throws when it cannot be listed.
    std::vector<std::string> GetImportColoringNames() const;
    // The picture's name serves twice, as the folder and as {0} in the pattern: "Cat" with
    // "{0}Palette.png" gives Cat/CatPalette.png under the root. Nothing here checks that the file
    // exists.
    Path GetImportPath(std::string_view coloringName, std::string_view fileNameFormat) const;
    Path GetImportColoringPath(std::string_view name) const { return GetImportPath(name, _coloringFileNameFormat); }
    Path GetImportPalettePath(std::string_view name) const { return GetImportPath(name, _paletteFileNameFormat); }
    Path GetImportOutlinePath(std::string_view name) const { return GetImportPath(name, _outlineFileNameFormat); }
    Path GetImportFullColorPath(std::string_view name) const { return GetImportPath(name, _fullColorFileNameFormat); }

private:
    // Relative, so that it is joined to the parent of the content folder.
    std::string _importFolder = "Imports/Minigames/Coloring/";
    // The source patterns take one argument, the picture's name. They must differ from one
    // another, or two kinds of source would share one path.
    std::string _coloringFileNameFormat = "{0}.png", _paletteFileNameFormat = "{0}Palette.png";
    std::string _outlineFileNameFormat = "{0}Outline.png", _fullColorFileNameFormat = "{0}Full.png";
    std::string _resultOutlineName = "outline_sdf.png", _resultFullColorName = "full.bytes";
    std::string _resultMaskName = "mask_sdf.png", _resultPaletteConfigFileName = "Palette.asset";
    std::string _resultAreasConfigFileName = "Areas.asset", _resultAreasFolderName = "Pars";
    // FormatAreaName passes area, group and colour in that order, so {0}, {1} and {2} must keep
    // these meanings. A pattern without {0} could give two areas of one group and colour the same
    // name.
    std::string _resultAreaFileNameFormat = "{0}_g{1}_color{2}.png", _colorNameFormat = "color{0}";
    std::string _resultAreasAtlasFileName = "Pars.spriteatlas";
    bool _createOutline = false, _createAtlas = false, _createSdf = false;
    Ref<TovuColoringNamingRulesBase> _namingRules;

    BOOST_DESCRIBE_CLASS(TovuColoringImportConfig, (), (), (),
                         (_importFolder, _coloringFileNameFormat, _paletteFileNameFormat, _outlineFileNameFormat,
                          _fullColorFileNameFormat, _resultOutlineName, _resultFullColorName, _resultMaskName,
                          _resultPaletteConfigFileName, _resultAreasConfigFileName, _resultAreasFolderName,
                          _resultAreaFileNameFormat, _colorNameFormat, _resultAreasAtlasFileName, _createOutline,
                          _createAtlas, _createSdf, _namingRules))
};

/// How outlines and masks become distance fields.
class TovuColoringSdfConfig {
    // TovuSdfExpand adds a margin of 32 pixels by default, the same as the outside distance below.
    // A greater distance needs a wider margin, or the field is cut off at the picture's edge.
    Ref<TovuSdfExpand> _expand;
    Ref<TovuFillTransparentColor> _fillTransparent;
    float _insideDistance = 32, _outsideDistance = 32, _postProcessDistance = 32;

    BOOST_DESCRIBE_CLASS(TovuColoringSdfConfig, (), (), (),
                         (_expand, _fillTransparent, _insideDistance, _outsideDistance, _postProcessDistance))
};

/// The settings that all pictures start from, and the templates that their objects are made of.
class TovuColoringImportPipeline : public Config {
public:
    static constexpr std::string_view kDefaultName = "_ColoringImportPipeline";

    // Both getters return references into this config, so they must not be kept longer than it
    // lives.
    const TovuColoringConfig& Coloring() const { return _coloring; }
    const TovuColoringImportConfig& Import() const { return _import; }

private:
    TovuColoringSdfConfig _sdf;
    TovuColoringConfig _coloring;
    TovuColoringImportConfig _import;
    // With "Cat" for {0} these give "CatAsset.asset" and "CatPrefab.asset".
    std::string _coloringAssetConfigPattern = "{0}Asset.asset", _coloringPrefabConfigPattern = "{0}Prefab.asset";
    std::string _namePostfix;
    Ref<SceneObject> _coloringPrefab, _coloringPartPrefab, _decorPartPrefab;

    BOOST_DESCRIBE_CLASS(TovuColoringImportPipeline, (Config), (), (),
                         (_sdf, _coloring, _import, _coloringAssetConfigPattern, _coloringPrefabConfigPattern,
                          _namePostfix, _coloringPrefab, _coloringPartPrefab, _decorPartPrefab))
};

/// One picture's own settings.
class TovuColoringAssetsConfig : public Config {
public:
    static constexpr std::string_view kDefaultName = "_ColoringAssetsConfig";

private:
    std::string _coloringName, _imagesRemovePattern = "*.png";
    // These are complete values and not a list of differences: a gap length left alone is 3 here,
    // whatever _masterConfig holds.
    TovuColoringSdfConfig _sdf;
    TovuColoringConfig _coloring;
    TovuColoringImportConfig _import;
    Ref<TovuColoringImportPipeline> _masterConfig;

    BOOST_DESCRIBE_CLASS(TovuColoringAssetsConfig, (Config), (), (),
                         (_coloringName, _imagesRemovePattern, _sdf, _coloring, _import, _masterConfig))
};

/// What one picture's template is made from.
class TovuColoringPrefabConfig : public Config {
public:
    static constexpr std::string_view kDefaultName = "_ColoringPrefabConfig";

    // The areas' colour ids are indexes into the palette, so the two must come from the same
    // picture.
    const Ref<TovuColoringAreasConfig>& Areas() const { return _areas; }
    const Ref<TovuColoringPalette>& Palette() const { return _palette; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }

private:
    std::string _namePostfix;
    Ref<TovuColoringAreasConfig> _areas;
    Ref<TovuColoringPalette> _palette;
    // At 100 pixels to a unit, a picture 512 pixels wide spans 5.12 units.
    float _pixelsPerUnit = 100, _expandPhysics = 1;

    BOOST_DESCRIBE_CLASS(TovuColoringPrefabConfig, (Config), (), (),
                         (_namePostfix, _areas, _palette, _pixelsPerUnit, _expandPhysics))
};

/// Holds the pattern of areas' names; renaming keeps a name as it is.
class TovuColoringNameConverter : public Config {
public:
    static constexpr std::string_view kDefaultName = "_ColoringNameConverter";

    std::string Rename(std::string_view value) const { return std::string(value); }

private:
    // The same pattern as the default for area files, without ".png". The two are separate
    // strings, so a change to one has to be made in the other as well.
    std::string _namingPattern = "{0}_g{1}_color{2}";

    BOOST_DESCRIBE_CLASS(TovuColoringNameConverter, (Config), (), (), (_namingPattern))
};

/// The folders of an import of palette images.
class RLEConfig : public Config {
public:
    const TovuColoringImportConfig& Import() const { return _import; }

private:
    // A whole import config of its own, with the same default folder and patterns as a colouring
    // import.
    TovuColoringImportConfig _import;

    BOOST_DESCRIBE_CLASS(RLEConfig, (Config), (), (), (_import))
};

/// The settings that a ContourTracer is run with.
class Outliner : public Config {
public:
    // Starts with the same values as TovuColoringConfig, but is stored apart from them.
    unsigned gapLength = 3;
    float product = 0.99f;

    // The lists are bases, public, protected and private members; these fields are public and so
    // stand in the second.
    BOOST_DESCRIBE_CLASS(Outliner, (Config), (gapLength, product), (), ())
};

} // namespace Ruridid
