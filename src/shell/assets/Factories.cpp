/*
 * Fetches templates by folder, bundle or address and instantiates them for the factory components.
 * The folder and bundle routes end in Copy, which applies _childRoot and _instanceName. The
 * addressable route instantiates under its own _root and leaves the template's name alone.
 */
#include "shell/assets/Factories.h"

#include "engine/base/Errors.h"
#include "engine/scene/ObjectLoader.h"
#include "shell/assets/Addressable.h"
#include "shell/assets/AssetBundleConfig.h"

namespace Ruridid {

// Described here, so that no factory of a game has to include the bundle's header.
template const TypeInfo& TypeOf<AssetBundleFactoryBase>();

SceneObject& FactoryBase::Copy(const SceneObject* prefab, std::string_view name) const {
    if (!prefab)
        throw ContentError(Format("{0} has no template '{1}'", Describe(), name));
    SceneObject& copy = prefab->Instantiate(_childRoot ? *_childRoot : Object());
    if (!_instanceName.empty())
        copy.SetName(_instanceName);
    return copy;
}

// Folder "letters" and name "a" load "letters/a". An empty folder skips the load, and Copy then
// throws as it does for a missing template.
SceneObject& FactoryBase::CopyFromFolder(const std::string& folder, const std::string& name) {
    const auto prefab = folder.empty() ? nullptr : Assets::Current().TryLoad<Template>(folder + "/" + name);
    _loaded.insert(prefab);
    return Copy(prefab ? &prefab->Root() : nullptr, name);
}

Promise<Ref<SceneObject>> AssetBundleFactoryBase::CopyAsync(std::string prefabName) {
    const Ref<SceneObject> prefab = co_await _assetBundle->LoadPrefabAsync(prefabName);
    // A missing bundle has already thrown inside LoadPrefabAsync; a missing template arrives here
    // as null, and Copy throws.
    co_return Copy(prefab.Get(), prefabName);
}

Promise<Ref<SceneObject>> AddressableFactoryBase::CopyAsync(std::string assetName) {
    const std::string address = AddressBuilder::Build(_groupName, assetName);
    const std::shared_ptr<Template> prefab = co_await Addressables::LoadAsync<Template>(address);
    if (!prefab)
        throw ContentError(Format("{0} has no template '{1}'", Describe(), address));
    _loaded.insert(prefab);
    co_return prefab->Root().Instantiate(_root ? *_root : Object());
}

} // namespace Ruridid
