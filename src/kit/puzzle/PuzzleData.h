#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Config.h"

// What an authoring tool fills when it turns pictures into a jigsaw, and the settings of such a tool.

namespace Ruridid {

class PuzzleImageConfig {
public:
    PuzzleImageConfig() = default;
    PuzzleImageConfig(std::shared_ptr<Picture> sprite, Vec2 position)
        : _sprite(std::move(sprite)), _position(position) {}

private:
    std::shared_ptr<Picture> _sprite;
    Vec2 _position;

    BOOST_DESCRIBE_CLASS(PuzzleImageConfig, (), (), (), (_sprite, _position))
};

/// A whole picture and its pieces.
class PuzzleConfig : public Config {
    PuzzleImageConfig _fullImage;
    std::vector<PuzzleImageConfig> _parts;

    BOOST_DESCRIBE_CLASS(PuzzleConfig, (Config), (), (), (_fullImage, _parts))
};

/// Says where a piece's picture, place and outline go in its template.
class PuzzlePartData : public Component {
    std::vector<Ref<Sprite>> _spriteRenderers;
    std::vector<Ref<SceneObject>> _transforms;
    std::vector<Ref<PolygonCollider>> _colliders;

    BOOST_DESCRIBE_CLASS(PuzzlePartData, (Component), (), (), (_spriteRenderers, _transforms, _colliders))
};

/// Says where the whole picture and the pieces go in a jigsaw's template.
class PuzzleData : public Component {
public:
    /// The pieces keep their places in the world.
    void Setup(const std::shared_ptr<Picture>& full, std::vector<Ref<PuzzlePartData>> parts) {
        for (const auto& renderer : _full)
            renderer->image = full;
        for (const auto& part : parts)
            part->Object().SetParent(&*_partsRoot, Keep::WorldPose);
        _parts = std::move(parts);
    }

private:
    Ref<SceneObject> _partsRoot;
    std::vector<Ref<Sprite>> _full;
    std::vector<Ref<PuzzlePartData>> _parts;

    BOOST_DESCRIBE_CLASS(PuzzleData, (Component), (), (), (_partsRoot, _full, _parts))
};

/// The templates that one kind of jigsaw is made from, and what is added to its name.
class PuzzlePrefabsProto {
public:
    const std::string& NamePostfix() const { return _namePostfix; }
    Ref<PuzzleData> PuzzleProto() const { return _puzzleProto; }
    Ref<PuzzlePartData> PuzzlePartProto() const { return _puzzlePartProto; }

private:
    std::string _namePostfix;
    Ref<PuzzleData> _puzzleProto;
    Ref<PuzzlePartData> _puzzlePartProto;

    BOOST_DESCRIBE_CLASS(PuzzlePrefabsProto, (), (), (), (_namePostfix, _puzzleProto, _puzzlePartProto))
};

/// How the names of imported folders and files become the names of assets.
class PuzzleImportNamingRulesBase : public Config {
public:
    virtual std::string ConvertDirectoryName(const std::string& value) const = 0;
    virtual std::string ConvertFileName(const std::string& value) const = 0;

    BOOST_DESCRIBE_CLASS(PuzzleImportNamingRulesBase, (Config), (), (), ())
};

class PuzzleImportDefaultNamingRules : public PuzzleImportNamingRulesBase {
public:
    std::string ConvertDirectoryName(const std::string& value) const override { return value; }
    std::string ConvertFileName(const std::string& value) const override { return value; }

    BOOST_DESCRIBE_CLASS(PuzzleImportDefaultNamingRules, (PuzzleImportNamingRulesBase), (), (), ())
};

/// The settings for importing jigsaws that were cut by hand.
class PuzzleImportPipeline : public Config {
public:
    const std::string& PostFix() const { return _postFix; }

private:
    /// The two steps that prepare a picture for its distance field.
    Ref<Config> _expand, _fillTransparent;
    int _insideDistance = 32, _outsideDistance = 32, _postProcessDistance = 32;
    int _detail = 2, _gapLength = 3;
    float _product = 0.99f, _threshold = 0.5f, _tolerance = 0.5f;
    Ref<PuzzleImportNamingRulesBase> _importNamingRules;
    int _pixelsPerUnit = 100, _maxTextureSize = 128;
    float _expandPhysics = 1.1f;
    std::string _postFix = ".png";
    std::string _importFolder = "Imports/Minigames/PuzzleLetter/", _importSearchPattern = "*.png";
    /// The name of the whole picture among the files.
    std::string _fullImage = "Full";
    std::vector<PuzzlePrefabsProto> _puzzlePrefabs;

    BOOST_DESCRIBE_CLASS(PuzzleImportPipeline, (Config), (), (),
                         (_expand, _fillTransparent, _insideDistance, _outsideDistance, _postProcessDistance, _detail,
                          _gapLength, _product, _threshold, _tolerance, _importNamingRules, _pixelsPerUnit,
                          _maxTextureSize, _expandPhysics, _postFix, _importFolder, _importSearchPattern, _fullImage,
                          _puzzlePrefabs))
};

} // namespace Ruridid
