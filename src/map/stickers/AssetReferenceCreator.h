#pragma once

#include "shell/assets/Addressable.h"

namespace Ruridid {

/// Loads the asset at one address for a view. The handler gets the asset when it arrives, or null when it is missing
/// or has been released.
template <class T>
class AssetReferenceCreator {
public:
    using Handler = Delegate<void(std::shared_ptr<T>)>;

    AssetReferenceCreator(std::string address, Handler handler)
        : _adress(std::move(address)), _onUpdateSprite(std::move(handler)) {}

    TovuAssetReference<T>& CreateAssetReference() {
        LoadAssetReference();
        return *_assetReference;
    }

    /// Starts the load anew.
    void LoadAssetReference() {
        Destroy();
        _assetReference = std::make_unique<TovuAssetReference<T>>(_adress);
        Subscribe();
        _assetReference->LoadAsset();
    }

    void Destroy() {
        if (const auto reference = std::move(_assetReference))
            reference->Release();
    }

    void Subscribe() {
        if (_assetReference)
            _assetReference->updateAsset += _onUpdateSprite;
    }

    void Unsubscribe() {
        if (_assetReference)
            _assetReference->updateAsset -= _onUpdateSprite;
    }

private:
    std::unique_ptr<TovuAssetReference<T>> _assetReference;
    std::string _adress;
    Handler _onUpdateSprite;
};

} // namespace Ruridid
