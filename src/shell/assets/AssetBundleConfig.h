#pragma once

#include "core/async/Promise.h"
#include "core/config/BuildInfo.h"
#include "engine/scene/Config.h"
#include "engine/scene/SceneObject.h"

namespace Ruridid {

class AssetBundle;

struct AssetsPlatform : Config {
    TovuPlatform platform = TovuPlatform::None;
    std::string platformName;

    BOOST_DESCRIBE_CLASS(AssetsPlatform, (Config), (platform, platformName), (), ())
};

/// Where one platform's bundles are.
struct AssetsPlatformPath : Config {
    bool MatchPlatform(TovuPlatform wanted) const { return platform->platform == wanted; }

    Ref<AssetsPlatform> platform;
    std::string path;
    /// Within the content folder.
    std::string streamingPath;

    BOOST_DESCRIBE_CLASS(AssetsPlatformPath, (Config), (platform, path, streamingPath), (), ())
};

class AssetsPath : public Config {
public:
    /// The first entry for the platform, or else the default one.
    const AssetsPlatformPath& GetPlatformPath(TovuPlatform platform) const;

private:
    std::vector<Ref<AssetsPlatformPath>> _platformPath;
    Ref<AssetsPlatformPath> _defaultPath;

    BOOST_DESCRIBE_CLASS(AssetsPath, (Config), (), (), (_platformPath, _defaultPath))
};

class StreamingBundlesConfig : public Config {
public:
    /// The address of the folder that holds the running platform's bundles.
    std::string GetCurrentPlatformRuntimePath() const;

private:
    Ref<AssetsPath> _streamingPath;

    BOOST_DESCRIBE_CLASS(StreamingBundlesConfig, (Config), (), (), (_streamingPath))
};

/// Names a bundle: a folder of templates that load on first use and stay until they are unloaded together.
/// Configurations of one name share the bundle.
class AssetBundleConfig : public Config {
public:
    const std::string& BundleName() const { return _bundleName; }

    /// Null when there is no such bundle.
    Promise<Ref<AssetBundle>> LoadBundleAsync() const;
    /// Null when the bundle has no such template. Fails when there is no such bundle.
    Promise<Ref<SceneObject>> LoadPrefabAsync(std::string assetName);

    template <class T>
    Promise<Ref<T>> LoadAssetAsync(std::string assetName) {
        const Ref<SceneObject> prefab = co_await LoadPrefabAsync(assetName);
        co_return prefab ? prefab->Find<T>() : nullptr;
    }

    void UnloadBundle();

private:
    std::string _bundleName;
    Ref<StreamingBundlesConfig> _streamingBundlesConfig;
    Ref<AssetBundle> _assetBundle;

    BOOST_DESCRIBE_CLASS(AssetBundleConfig, (Config), (), (), (_bundleName, _streamingBundlesConfig))
};

/// A loaded bundle and the templates taken from it so far.
class AssetBundle : public Tracked {
public:
    explicit AssetBundle(std::string folder) : _folder(std::move(folder)) {}

    SceneObject* LoadPrefab(std::string_view name);

private:
    std::string _folder;
    std::set<std::shared_ptr<Asset>> _loaded;
};

} // namespace Ruridid
