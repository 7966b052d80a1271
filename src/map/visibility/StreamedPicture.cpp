#include "map/visibility/StreamedPicture.h"

#include "engine/base/Format.h"
#include "engine/render/DrawScope.h"
#include "engine/ui/Image.h"

namespace Ruridid {

void StreamedPicture::OnCreate() {
    _rect = _image->Object().Get<UiRect>();
    _originSprite = _image->image;
    _rectsVisibleManagers->Add(*this, VisibleRectPriority::Low);
}

std::string StreamedPicture::GetAddress() const {
    return AddressBuilder::Build(_groupName, Format(_fileFormat, _imageName));
}

std::string StreamedPicture::GetLowAddress() const {
    return AddressBuilder::Build(_lowGroupName, Format(_fileLowFormat, _imageName));
}

void StreamedPicture::SetImage(std::string imageName) {
    for (SpriteReference* earlier : {_lowSprite.get(), _sprite.get()})
        if (earlier)
            earlier->Release();
    _imageName = std::move(imageName);
    _lowSprite = MakeReference(GetLowAddress());
    _sprite = MakeReference(GetAddress());
    const bool hidden = IsHidden();
    _lowSprite->LoadAsset(hidden);
    if (_isVisible)
        _sprite->LoadAsset(hidden);
}

bool StreamedPicture::IsHidden() const {
    const SceneObject& object = _image->Object();
    const DrawState state = DrawState::Of(object);
    return !object.IsActiveInHierarchy() || !_image->IsEnabled() || state.hidden || !(state.alpha > 0) ||
           !(_image->color.a > 0);
}

std::unique_ptr<SpriteReference> StreamedPicture::MakeReference(std::string address) {
    auto reference = std::make_unique<SpriteReference>(std::move(address));
    reference->updateAsset += Bind(this, [this](const std::shared_ptr<Picture>&) { ShowBest(); });
    return reference;
}

void StreamedPicture::BecameVisible() {
    _isVisible = true;
    if (_sprite)
        _sprite->LoadAsset(IsHidden());
}

void StreamedPicture::BecameInvisible() {
    _isVisible = false;
    if (_sprite)
        _sprite->Release();
}

void StreamedPicture::ShowBest() {
    _image->image = _sprite->GetAsset()      ? _sprite->GetAsset()
                    : _lowSprite->GetAsset() ? _lowSprite->GetAsset()
                                             : _originSprite;
}

} // namespace Ruridid
