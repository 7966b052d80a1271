#pragma once

#include "core/async/Promise.h"
#include "data/content/ContentUnit.h"
#include "engine/assets/Assets.h"

namespace Ruridid {

/// Fills the picture and voice slots of a batch of units, loading each address once. A file that is missing or broken
/// leaves its slots empty and fails nothing.
class ContentUnitsLoader {
public:
    explicit ContentUnitsLoader(ImportContentRequirements requirements) : _requirements(requirements) {}
    template <class Unit>
    ContentUnitsLoader(ImportContentRequirements requirements, const std::vector<Unit*>& units)
        : ContentUnitsLoader(requirements) {
        AddUnits(units);
    }

    /// Asks for those of the loader's requirements that the unit supports.
    void AddUnit(IContentUnit& unit);

    template <class Unit>
    void AddUnits(const std::vector<Unit*>& units) {
        for (Unit* unit : units)
            AddUnit(*unit);
    }

    /// Adds the units with their letters and the sounds of those.
    template <class Unit>
    void AddAllUnits(const std::vector<Unit*>& lettersUnits) {
        for (Unit* unit : lettersUnits) {
            AddUnit(*unit);
            AddLetters(*unit);
        }
    }

    /// Resolves when every slot is filled; at once for an empty batch.
    Promise<> Run();

private:
    using UnitsByAddress = std::map<std::string, std::vector<IContentUnit*>>;

    void AddLetters(const IContentLettersUnit& unit);

    ImportContentRequirements _requirements;
    UnitsByAddress _voices;
    UnitsByAddress _pictures;
};

/// The asset at an address; null, with nothing logged, when it is missing or broken.
template <class T>
std::shared_ptr<T> TryLoadAsset(std::string_view address) {
    try {
        return Assets::Current().TryLoad<T>(address);
    } catch (const std::exception&) {
        return nullptr;
    }
}

/// Loads the unit's picture into its slot, if it supports one, and gives what the slot then holds.
Promise<std::shared_ptr<Picture>> LoadSpriteAsync(IContentUnit& unit);
/// The same for the unit's voice.
Promise<std::shared_ptr<AudioClip>> LoadAudioAsync(IContentUnit& unit);
/// Loads the voices of the unit's letters.
Promise<> LoadLettersAudioAsync(IContentLettersUnit& unit);
/// Whether the unit supports a voice and the content has it.
Promise<bool> IsAudioExistAsync(IContentUnit& unit);

/// A service for hunting leaks: tells which of the assets reported to it are still in memory.
class LoadingRegistry {
public:
    void Report(const std::shared_ptr<const Asset>& asset, std::string name);
    void Log() const;

private:
    NamedList<std::weak_ptr<const Asset>> _assets;
};

} // namespace Ruridid
