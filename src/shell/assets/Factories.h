#pragma once

#include "core/async/Promise.h"
#include "core/util/ObjectUtilities.h"

#include <deque>

// Components that make a scene's repeated pieces from templates. A game names its own kind by deriving from one, or
// registers an instance directly: `registry.AddAs<PrefabFactoryBehaviour<CardArgs, CardView>>("CardFactory")`.
// The forms without arguments leave out the first type. Instances go under the factory's own object unless a root is
// set, and belong to that parent.

namespace Ruridid {

class AssetBundleConfig;

/// A component that takes creation arguments from its factory, once it exists and is active.
template <class TArgs>
class IFactoryInit {
public:
    virtual ~IFactoryInit() = default;

    virtual void Init(const TArgs& args) = 0;
};

/// A pooled component, which raises `returnToPool` when it is finished.
template <class T>
class IReturnToPoolCallback {
public:
    virtual ~IReturnToPoolCallback() = default;

    Event<T&> returnToPool;
};

/// Names a template.
struct AddressablePrefabAsset {
    std::string name, reference;
};
BOOST_DESCRIBE_STRUCT(AddressablePrefabAsset, (), (name, reference))

/// What the factories with a `_childRoot` share.
class FactoryBase : public Component {
protected:
    /// Throws, with `name`, when there is no template.
    SceneObject& Copy(const SceneObject* prefab, std::string_view name = {}) const;
    /// Loads the template `folder/name` and copies it. Throws when there is none.
    SceneObject& CopyFromFolder(const std::string& folder, const std::string& name);

    template <class TResult, class TArgs>
    static Ref<TResult> Initialized(TResult* instance, const TArgs& args) {
        if (auto* takesArguments = dynamic_cast<IFactoryInit<TArgs>*>(instance))
            takesArguments->Init(args);
        return instance;
    }

private:
    Ref<SceneObject> _childRoot;
    std::string _instanceName;
    std::set<std::shared_ptr<Asset>> _loaded;

    BOOST_DESCRIBE_CLASS(FactoryBase, (Component), (), (), (_childRoot, _instanceName))
};

/// A factory with one template, of which it makes copies at once.
template <class TResult>
class PrototypeFactory : public FactoryBase {
protected:
    using FactoryBase::OnCreate;
    /// Sees each new instance last, before it is handed out.
    virtual void OnCreate(TResult&) {}

    SceneObject& PrototypeObject() const { return _prototype->Object(); }
    TResult& CopyPrototype() const { return Copy(&PrototypeObject()).template Get<TResult>(); }

private:
    Ref<TResult> _prototype;

    BOOST_DESCRIBE_CLASS(PrototypeFactory, (FactoryBase), (), (), (_prototype))
};

template <class TArgsOrResult, class TResult = void>
class PrefabFactoryBehaviour : public PrototypeFactory<TResult> {
public:
    TResult& Instantiate(const TArgsOrResult& args) {
        TResult& instance = this->CopyPrototype();
        instance.Init(args);
        this->OnCreate(instance);
        return instance;
    }

    BOOST_DESCRIBE_CLASS(PrefabFactoryBehaviour, (PrototypeFactory<TResult>), (), (), ())
};

template <class TResult>
class PrefabFactoryBehaviour<TResult> : public PrototypeFactory<TResult> {
public:
    TResult& Instantiate() {
        TResult& instance = this->CopyPrototype();
        this->OnCreate(instance);
        return instance;
    }

    BOOST_DESCRIBE_CLASS(PrefabFactoryBehaviour, (PrototypeFactory<TResult>), (), (), ())
};

/// Hands out idle instances, oldest first, and grows when there are none. TResult is an IReturnToPoolCallback.
template <class TArgs, class TResult>
class PrefabPoolFactoryBehaviour : public PrototypeFactory<TResult> {
public:
    /// The instance is put at the local origin and activated before its Init.
    TResult& Instantiate(const TArgs& args) {
        std::erase(_instances, nullptr);
        if (_instances.empty())
            AddIdle();
        TResult& instance = *_instances.front();
        _instances.pop_front();
        LocalIdentity(instance.Object());
        instance.Object().SetActive(true);
        instance.Init(args);
        instance.returnToPool += Bind(this, &PrefabPoolFactoryBehaviour::ReturnToPool);
        return instance;
    }

protected:
    using PrototypeFactory<TResult>::OnCreate;
    void OnCreate() override {
        for (int i = 0; i < _startCapacity; ++i)
            AddIdle();
    }

private:
    void AddIdle() {
        SceneObject& prototype = this->PrototypeObject();
        const bool wasActive = prototype.IsActive();
        prototype.SetActive(false);
        _instances.emplace_back(this->CopyPrototype());
        prototype.SetActive(wasActive);
    }

    void ReturnToPool(TResult& sender) {
        sender.returnToPool -= Bind(this, &PrefabPoolFactoryBehaviour::ReturnToPool);
        sender.Object().SetActive(false);
        _instances.emplace_back(sender);
    }

    int _startCapacity = 10;
    std::deque<Ref<TResult>> _instances;

    BOOST_DESCRIBE_CLASS(PrefabPoolFactoryBehaviour, (PrototypeFactory<TResult>), (), (), (_startCapacity))
};

/// Copies one template, behind the same interface as the factories that have to load theirs.
template <class TArgs, class TResult>
class StaticPrefabFactory : public FactoryBase {
public:
    Promise<Ref<TResult>> Instantiate(TArgs args) {
        co_return Initialized(&Copy(_prefab.Get()).template Get<TResult>(), args);
    }

private:
    Ref<SceneObject> _prefab;

    BOOST_DESCRIBE_CLASS(StaticPrefabFactory, (FactoryBase), (), (), (_prefab))
};

/// Copies the first of its templates that has the name asked for. Those of `_folder` come after the listed ones and
/// are loaded only when asked for, which suits a whole alphabet.
template <class TArgs, class TResult>
class StaticPrefabByNameFactory : public FactoryBase {
public:
    Promise<Ref<TResult>> Instantiate(std::string prefabName, TArgs args) {
        const auto prefab =
            std::ranges::find_if(_prefabs, [&](const Ref<SceneObject>& entry) { return entry->Name() == prefabName; });
        SceneObject& copy = prefab == _prefabs.end() ? CopyFromFolder(_folder, prefabName) : Copy(prefab->Get());
        co_return Initialized(&copy.Get<TResult>(), args);
    }

private:
    std::vector<Ref<SceneObject>> _prefabs;
    std::string _folder;

    BOOST_DESCRIBE_CLASS(StaticPrefabByNameFactory, (FactoryBase), (), (), (_prefabs, _folder))
};

/// What the factories over an asset bundle share.
class AssetBundleFactoryBase : public FactoryBase {
public:
    void SetPrefabName(std::string prefabName) { _prefabName = std::move(prefabName); }

protected:
    Promise<Ref<SceneObject>> CopyAsync(std::string prefabName);
    const std::string& PrefabName() const { return _prefabName; }

private:
    Ref<AssetBundleConfig> _assetBundle;
    std::string _prefabName;

    BOOST_DESCRIBE_CLASS(AssetBundleFactoryBase, (FactoryBase), (), (), (_assetBundle, _prefabName))
};
extern template const TypeInfo& TypeOf<AssetBundleFactoryBase>();

template <class TArgs, class TResult>
class AssetBundlePrefabByNameFactory : public AssetBundleFactoryBase {
public:
    Promise<Ref<TResult>> Instantiate(std::string prefabName, TArgs args) {
        const Ref<SceneObject> copy = co_await CopyAsync(prefabName);
        co_return Initialized(&copy->Get<TResult>(), args);
    }

    BOOST_DESCRIBE_CLASS(AssetBundlePrefabByNameFactory, (AssetBundleFactoryBase), (), (), ())
};

/// Copies the bundle's template named by `_prefabName`.
template <class TArgs = void, class TResult = void>
class AssetBundlePrefabFactory : public AssetBundlePrefabByNameFactory<TArgs, TResult> {
public:
    Promise<Ref<TResult>> Instantiate(TArgs args) {
        return AssetBundlePrefabByNameFactory<TArgs, TResult>::Instantiate(this->PrefabName(), std::move(args));
    }

    BOOST_DESCRIBE_CLASS(AssetBundlePrefabFactory, (AssetBundleFactoryBase), (), (), ())
};

template <>
class AssetBundlePrefabFactory<> : public AssetBundleFactoryBase {
public:
    Promise<Ref<SceneObject>> Instantiate() { return CopyAsync(PrefabName()); }

    BOOST_DESCRIBE_CLASS(AssetBundlePrefabFactory, (AssetBundleFactoryBase), (), (), ())
};

/// What the factories over a group of addressable templates share. A template stays loaded as long as its factory.
class AddressableFactoryBase : public FactoryBase {
protected:
    Promise<Ref<SceneObject>> CopyAsync(std::string assetName);

private:
    std::string _groupName;
    Ref<SceneObject> _root;
    std::set<std::shared_ptr<Asset>> _loaded;

    BOOST_DESCRIBE_CLASS(AddressableFactoryBase, (Component), (), (), (_groupName, _root))
};

/// Copies the template at `_groupName/assetName`. A copy that lacks the result component gives null.
template <class TArgsOrResult = void, class TResult = void>
class AddressablePrefabFactory : public AddressableFactoryBase {
public:
    Promise<Ref<TResult>> InstantiateAsync(std::string assetName, TArgsOrResult args) {
        const Ref<SceneObject> copy = co_await CopyAsync(assetName);
        co_return Initialized(copy->Find<TResult>(), args);
    }

    BOOST_DESCRIBE_CLASS(AddressablePrefabFactory, (AddressableFactoryBase), (), (), ())
};

template <class TResult>
class AddressablePrefabFactory<TResult> : public AddressableFactoryBase {
public:
    Promise<Ref<TResult>> InstantiateAsync(std::string assetName) {
        const Ref<SceneObject> copy = co_await CopyAsync(assetName);
        co_return copy->Find<TResult>();
    }

    BOOST_DESCRIBE_CLASS(AddressablePrefabFactory, (AddressableFactoryBase), (), (), ())
};

template <>
class AddressablePrefabFactory<> : public AddressableFactoryBase {
public:
    Promise<Ref<SceneObject>> InstantiateAsync(std::string assetName) { return CopyAsync(std::move(assetName)); }

    BOOST_DESCRIBE_CLASS(AddressablePrefabFactory, (AddressableFactoryBase), (), (), ())
};

} // namespace Ruridid
