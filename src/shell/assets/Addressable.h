#pragma once

#include "core/async/Promise.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/render/Picture.h"
#include "engine/scene/Config.h"

namespace Ruridid {

class AudioConfig;
class Picture;

struct AddressBuilder {
    static std::string Build(std::string_view groupName, std::string_view assetName) {
        return std::string(groupName).append("/").append(assetName);
    }
};

namespace Addressables {

/// The asset at the address, or null when there is none. A broken one is logged and also gives null.
template <class T>
std::shared_ptr<T> Load(std::string_view address) {
    try {
        return Assets::Current().TryLoad<T>(address);
    } catch (...) {
        Log::Exception(address);
        return nullptr;
    }
}

/// The address of a clip, which is given the usual settings.
template <>
std::shared_ptr<AudioConfig> Load<AudioConfig>(std::string_view address);

/// Load, completing in the next drain of posted work. The asset is released when the last pointer to it goes.
template <class T>
Promise<std::shared_ptr<T>> LoadAsync(std::string address) {
    co_await Promise<>::Yield();
    co_return Load<T>(address);
}

} // namespace Addressables

/// Loads one asset by address for the view that shows it, and tells the view when it comes and goes.
template <class T>
class TovuAssetReference : public Tracked {
public:
    explicit TovuAssetReference(std::string address) : _address(std::move(address)) {}

    const std::string& Address() const { return _address; }
    const std::shared_ptr<T>& GetAsset() const { return _asset; }

    /// Returns at once; the asset, or null after a failure, arrives through updateAsset. A picture loaded for a view
    /// that nothing shows yet may wait until it is first shown before it is decoded.
    void LoadAsset(bool waitUntilShown = false) {
        _load.Terminate();
        (_load = LoadAssetAsync(waitUntilShown)).Forget();
    }

    /// Lets go of the asset and of any load under way, and raises updateAsset with null.
    void Release() {
        std::exchange(_load, {}).Terminate();
        _asset = nullptr;
        updateAsset(nullptr);
    }

    Event<std::shared_ptr<T>> updateAsset;

private:
    Promise<> LoadAssetAsync(bool waitUntilShown) {
        co_await Promise<>::Yield();
        {
            const PicturesWaitUntilShown waiting(waitUntilShown);
            _asset = Addressables::Load<T>(_address);
        }
        if (!_asset)
            Log::Info(_address + " == null");
        updateAsset(_asset);
    }

    std::string _address;
    std::shared_ptr<T> _asset;
    Promise<> _load;
};

using SpriteReference = TovuAssetReference<Picture>;
using AudioConfigReference = TovuAssetReference<AudioConfig>;

/// Marks a folder as a group of addressable assets.
class AddressableFolderConfig : public Config {
    BOOST_DESCRIBE_CLASS(AddressableFolderConfig, (Config), (), (), ())
};

} // namespace Ruridid
