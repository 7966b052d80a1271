/*
 * Resolves named asset bundles to content folders and shares one loaded AssetBundle for each name
 * through the app-wide LoadedBundles map. LoadPrefabAsync goes through LoadBundleAsync, keeps the
 * result in _assetBundle and asks that bundle for the template.
 */
#include "shell/assets/AssetBundleConfig.h"

#include "engine/base/Errors.h"
#include "engine/scene/App.h"
#include "engine/scene/ObjectLoader.h"
#include "shell/assets/Addressable.h"

namespace Ruridid {
namespace {

using LoadedBundles = std::map<std::string, AssetBundle>;

} // namespace

// _defaultPath is dereferenced without a check, so it must be set wherever a platform may have no
// entry.
const AssetsPlatformPath& AssetsPath::GetPlatformPath(TovuPlatform platform) const {
    for (const Ref<AssetsPlatformPath>& entry : _platformPath)
        if (entry->MatchPlatform(platform))
            return *entry;
    return *_defaultPath;
}

std::string StreamingBundlesConfig::GetCurrentPlatformRuntimePath() const {
    return _streamingPath->GetPlatformPath(TovuPlatformExtension::GetCurrentPlatform()).streamingPath;
}

Promise<Ref<AssetBundle>> AssetBundleConfig::LoadBundleAsync() const {
    auto& loaded = App::Current().Get<LoadedBundles>();
    if (const auto found = loaded.find(_bundleName); found != loaded.end())
        co_return found->second;
    co_await Promise<>::Yield();
    const std::string folder =
        std::filesystem::path(_streamingBundlesConfig->GetCurrentPlatformRuntimePath()) / _bundleName;
    if (Assets::Current().List(folder + '/').empty())
        co_return nullptr;
    // Another flow may have added the same name during the yield above; try_emplace then keeps
    // that bundle and returns it instead of a second one.
    co_return loaded.try_emplace(_bundleName, folder).first->second;
}

Promise<Ref<SceneObject>> AssetBundleConfig::LoadPrefabAsync(std::string assetName) {
    _assetBundle = co_await LoadBundleAsync();
    if (!_assetBundle)
        throw ContentError(Format("There is no bundle '{0}'", _bundleName));
    co_return _assetBundle->LoadPrefab(assetName);
}

// Does nothing until LoadPrefabAsync has set _assetBundle. The erase drops the bundle for every
// configuration of this name.
void AssetBundleConfig::UnloadBundle() {
    if (_assetBundle)
        App::Current().Get<LoadedBundles>().erase(_bundleName);
}

SceneObject* AssetBundle::LoadPrefab(std::string_view name) {
    const auto prefab = Addressables::Load<Template>(AddressBuilder::Build(_folder, name));
    if (!prefab)
        return nullptr;
    // The returned pointer leads into the template, so the bundle holds a share of it.
    _loaded.insert(prefab);
    return &prefab->Root();
}

} // namespace Ruridid
