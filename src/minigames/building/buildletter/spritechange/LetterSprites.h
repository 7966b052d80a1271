#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Config.h"

namespace Ruridid {
class Material;
class Picture;
class Renderer;
} // namespace Ruridid

namespace Ruridid::Minigames::BuildLetter {
class LetterPartsPack;
}

namespace Ruridid::Minigames::BuildLetter::SpriteChangeSystem {

/// The kinds of stroke that a letter's pieces are drawn with.
enum class LetterPartType {
    None = 0,
    LongLine = 1,
    ShortLine = 2,
    ThickLine = 3,
    ULine = 4,
    SteepArc = 5,
    GentleArc = 6,
    LongArc = 7,
    YiLine = 8,
    YoLine = 9,
};
BOOST_DESCRIBE_ENUM(LetterPartType, None, LongLine, ShortLine, ThickLine, ULine, SteepArc, GentleArc, LongArc, YiLine,
                    YoLine)

/// One picture of a piece, which says only what kind of stroke it shows; the style puts the picture on it. Its
/// renderer is a sprite, or a ribbon along the stroke that takes the picture as its cloth.
class LetterPartSpriteView : public Component {
public:
    LetterPartType PartType() const { return _partType; }
    Renderer& GetRenderer() const;
    void SetupSprite(std::shared_ptr<Picture> sprite);

private:
    void Validate() override { GetRenderer(); }

    LetterPartType _partType = LetterPartType::None;

    BOOST_DESCRIBE_CLASS(LetterPartSpriteView, (Component), (), (), (_partType))
};

/// The picture of one kind of stroke, by address.
struct LetterSpriteLine {
    LetterPartType Type() const { return _type; }
    const std::string& SpriteReference() const { return _sprite; }

    LetterPartType _type = LetterPartType::None;
    std::string _sprite;
};
BOOST_DESCRIBE_STRUCT(LetterSpriteLine, (), (_type, _sprite))

/// A style of the pieces: a picture for each kind of stroke that it supports, and the material of the crumbs that fly
/// when a piece goes in. What it loads it keeps for the rest of the run, so asking again gives the same asset.
class LetterSpriteLineSet : public Config {
public:
    const std::vector<LetterSpriteLine>& Lines() const { return _lines; }
    const std::string& EffectMaterial() const { return _effectMaterial; }

    /// True when every type has a line; also for none.
    bool HasPartTypes(std::span<const LetterPartType> types) const;
    /// Fails with ArgumentError when the set has no line of the type, and with ContentError when it cannot load.
    Promise<std::shared_ptr<Picture>> LoadSprite(LetterPartType type);
    Promise<std::shared_ptr<Material>> LoadMaterial();

private:
    std::vector<LetterSpriteLine> _lines;
    std::string _effectMaterial;
    std::map<std::string, std::shared_ptr<Picture>> _sprites;
    std::shared_ptr<Material> _material;

    BOOST_DESCRIBE_CLASS(LetterSpriteLineSet, (Config), (), (), (_lines, _effectMaterial))
};

/// The styles of a game's pieces, of which each letter gets one that draws all of its strokes.
class LetterPanelPartsSpriteStyle : public Component {
public:
    /// A random set of those that cover every sprite view of the pack; throws ContentError, naming the types, when
    /// none does.
    LetterSpriteLineSet& GetRandomSetFor(const LetterPartsPack& pack) const;
    std::vector<Ref<LetterSpriteLineSet>> FindSetsContain(std::span<const LetterPartType> partTypes) const;

    /// The sprite views of the pack's object and its active children, in the order of the hierarchy.
    static std::vector<LetterPartSpriteView*> SpriteViews(const LetterPartsPack& pack);

private:
    std::vector<Ref<LetterSpriteLineSet>> _lineSets;

    BOOST_DESCRIBE_CLASS(LetterPanelPartsSpriteStyle, (Component), (), (), (_lineSets))
};

/// Which templates make a letter's pieces and its slots.
struct LetterPrefabCouple {
    const std::string& Letter() const { return _letter; }
    const std::string& PartsPack() const { return _partsPack; }
    const std::string& SlotsPack() const { return _slotsPack; }

    std::string _letter;
    /// Template addresses, loaded only for the letter that is played.
    std::string _partsPack, _slotsPack;
};
BOOST_DESCRIBE_STRUCT(LetterPrefabCouple, (), (_letter, _partsPack, _slotsPack))

/// The template pairs of every letter that the game can build.
class LetterPrefabsDatabase : public Config {
public:
    /// The entry of the letter, or of its capital. Throws InvalidOperationError when there is none.
    const LetterPrefabCouple& GetPrefabs(std::string_view letter) const;
    const std::vector<LetterPrefabCouple>& Letters() const { return _letters; }

private:
    std::vector<LetterPrefabCouple> _letters;

    BOOST_DESCRIBE_CLASS(LetterPrefabsDatabase, (Config), (), (), (_letters))
};

} // namespace Ruridid::Minigames::BuildLetter::SpriteChangeSystem
