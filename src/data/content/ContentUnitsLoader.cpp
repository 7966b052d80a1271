/*
 * Groups units by the address of the picture or voice they need, then serves each group in one go.
 * All units have to be added before Run, which walks the two maps as they stand. The maps hold
 * plain pointers, so the units must outlive the run. The free functions below do the same for a
 * single unit, without the maps.
 */
#include "data/content/ContentUnitsLoader.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

namespace Ruridid {

void ContentUnitsLoader::AddUnit(IContentUnit& unit) {
    if (HasFlags(_requirements, ImportContentRequirements::Audio) && IsAudioSupported(unit))
        _voices[GetAudioAddress(unit)].push_back(&unit);
    if (HasFlags(_requirements, ImportContentRequirements::Image) && IsSpriteSupported(unit))
        _pictures[GetSpriteAddress(unit)].push_back(&unit);
}

void ContentUnitsLoader::AddLetters(const IContentLettersUnit& unit) {
    for (Letter* letter : unit.GetLetters()) {
        AddUnit(*letter);
        AddUnits(letter->GetLetterSounds());
    }
}

Promise<> ContentUnitsLoader::Run() {
    for (const auto& [address, units] : _voices) {
        // A null clip is handed on too, so after a failed load the whole group still gets its
        // SetAudioClip call.
        const auto clip = TryLoadAsset<AudioClip>(address);
        for (IContentUnit* unit : units)
            unit->SetAudioClip(clip);
    }
    for (const auto& [address, units] : _pictures)
        for (IContentUnit* unit : units)
            unit->LinkSprite(address);
    co_return;
}

Promise<std::shared_ptr<Picture>> LoadSpriteAsync(IContentUnit& unit) {
    if (IsSpriteSupported(unit))
        unit.LinkSprite(GetSpriteAddress(unit));
    co_return unit.GetSprite();
}

Promise<std::shared_ptr<AudioClip>> LoadAudioAsync(IContentUnit& unit) {
    if (IsAudioSupported(unit))
        unit.SetAudioClip(TryLoadAsset<AudioClip>(GetAudioAddress(unit)));
    co_return unit.GetAudioClip();
}

Promise<> LoadLettersAudioAsync(IContentLettersUnit& unit) {
    // One letter at a time: the next load starts when the one before has finished.
    for (Letter* letter : unit.GetLetters())
        co_await LoadAudioAsync(*letter);
}

Promise<bool> IsAudioExistAsync(IContentUnit& unit) {
    // The address is asked for only after the unit is known to support a voice.
    co_return IsAudioSupported(unit) && Assets::Current().Find(GetAudioAddress(unit), AudioClip::kExtensions);
}

void LoadingRegistry::Report(const std::shared_ptr<const Asset>& asset, std::string name) {
    _assets.emplace_back(std::move(name), asset);
}

void LoadingRegistry::Log() const {
    // The registry holds weak pointers, so reporting an asset does not keep it alive. A name in
    // the log means that something else still owns that asset.
    for (const auto& [name, asset] : _assets)
        Log::Info(asset.expired() ? "asset == null" : name);
}

} // namespace Ruridid
