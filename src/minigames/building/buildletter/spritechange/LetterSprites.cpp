/*
 * Chooses a drawing style for a letter's pieces and loads its pictures and crumb material. The
 * stroke types of a pack's views are matched against the line sets, and a random one of those that
 * cover them all is taken. That set then loads pictures by stroke type and keeps them by address,
 * and a view puts such a picture on its sprite or ribbon. The letter database stands apart and
 * only maps a letter to its template addresses.
 */
#include "minigames/building/buildletter/spritechange/LetterSprites.h"

#include "core/util/Collections.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "kit/learnwrite/SplineStrokeMesh.h"
#include "minigames/building/buildletter/LetterPhase.h"
#include "shell/assets/Addressable.h"

namespace Ruridid::Minigames::BuildLetter::SpriteChangeSystem {

namespace {

std::string TypeName(LetterPartType type) {
    return EnumName(type);
}

} // namespace

// A sprite wins when the object has both renderers. Validate calls this just for the lookup and
// ignores the result.
Renderer& LetterPartSpriteView::GetRenderer() const {
    if (auto* sprite = Object().Find<Sprite>())
        return *sprite;
    return Object().Get<MeshRenderer>();
}

void LetterPartSpriteView::SetupSprite(std::shared_ptr<Picture> sprite) {
    // The ribbon gets a copy and the sprite takes the pointer by move, so the ribbon must come
    // first.
    if (auto* ribbon = Object().Find<SplineMeshAmountBase>())
        ribbon->SetSprite(sprite);
    if (auto* picture = Object().Find<Sprite>())
        picture->image = std::move(sprite);
}

bool LetterSpriteLineSet::HasPartTypes(std::span<const LetterPartType> types) const {
    // Repeated types need just one line: two ULine pieces are covered by a single ULine entry.
    return std::ranges::all_of(types, [&](LetterPartType type) {
        return std::ranges::any_of(_lines, [&](const LetterSpriteLine& line) { return line.Type() == type; });
    });
}

Promise<std::shared_ptr<Picture>> LetterSpriteLineSet::LoadSprite(LetterPartType type) {
    // If a type is listed twice, its first line is used.
    const auto line = std::ranges::find(_lines, type, &LetterSpriteLine::Type);
    if (line == _lines.end())
        throw ArgumentError(Format("Line set {0} has no type {1}", Name(), TypeName(type)));
    const std::string address = line->SpriteReference();
    // The key is the address, not the type, so two kinds of stroke with one address share a
    // picture.
    if (const auto loaded = _sprites.find(address); loaded != _sprites.end())
        co_return loaded->second;
    std::shared_ptr<Picture> sprite = co_await Addressables::LoadAsync<Picture>(address);
    // Thrown before anything is stored, so a failed load is not remembered and a later call tries
    // again.
    if (!sprite)
        throw ContentError(Format("Line set {0} has no picture '{1}'", Name(), address));
    co_return _sprites[address] = sprite;
}

Promise<std::shared_ptr<Material>> LetterSpriteLineSet::LoadMaterial() {
    if (!_material) {
        const std::string address = _effectMaterial;
        std::shared_ptr<Material> material = co_await Addressables::LoadAsync<Material>(address);
        if (!material)
            throw ContentError(Format("Line set {0} has no material '{1}'", Name(), address));
        // Stored only after the check, so an empty _material always means not loaded yet.
        _material = std::move(material);
    }
    co_return _material;
}

std::vector<LetterPartSpriteView*> LetterPanelPartsSpriteStyle::SpriteViews(const LetterPartsPack& pack) {
    return pack.Object().FindAllInChildren<LetterPartSpriteView>();
}

std::vector<Ref<LetterSpriteLineSet>>
LetterPanelPartsSpriteStyle::FindSetsContain(std::span<const LetterPartType> partTypes) const {
    std::vector<Ref<LetterSpriteLineSet>> sets;
    for (const auto& set : _lineSets)
        if (set->HasPartTypes(partTypes))
            sets.push_back(set);
    return sets;
}

LetterSpriteLineSet& LetterPanelPartsSpriteStyle::GetRandomSetFor(const LetterPartsPack& pack) const {
    std::vector<LetterPartType> types;
    for (const LetterPartSpriteView* view : SpriteViews(pack))
        types.push_back(view->PartType());
    const auto sets = FindSetsContain(types);
    // A pack without sprite views fits every set, so it gets here only when the style has no sets
    // at all.
    if (sets.empty()) {
        std::string names;
        for (LetterPartType type : types)
            names += (names.empty() ? "" : ", ") + TypeName(type);
        throw ContentError(Format("No line set of {0} draws {1} ({2})", Describe(), pack.Object().Name(), names));
    }
    // The result refers to the set itself, which _lineSets also holds, and not to the local list.
    return *GetRandom(sets);
}

const LetterPrefabCouple& LetterPrefabsDatabase::GetPrefabs(std::string_view letter) const {
    // Asking for "a" accepts an entry "a" or "A", whichever is listed first; asking for "A" does
    // not find an entry "a".
    const std::string upper = Utf8::ToUpper(letter);
    for (const LetterPrefabCouple& couple : _letters)
        if (couple.Letter() == letter || couple.Letter() == upper)
            return couple;
    throw InvalidOperationError(Format("Letter {0} is not found in prefab database", letter));
}

} // namespace Ruridid::Minigames::BuildLetter::SpriteChangeSystem
