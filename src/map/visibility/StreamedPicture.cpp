#include "map/visibility/StreamedPicture.h"

#include "engine/animation/Animator.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawScope.h"
#include "engine/scene/App.h"
#include "engine/ui/Image.h"

namespace Ruridid {

void StreamedPicture::OnCreate() {
    _rect = _image->Object().Get<UiRect>();
    _originSprite = _image->image;
    // Whether it is near or in sight is first asked once the frame has been laid out, and before it is drawn: before
    // that, every entry of a list made in this frame stands where the first one does. From then on the manager tells,
    // and looks at every entry of a long list in each frame, so that one that scrolls near is never missed.
    App::Current().On(FramePhase::BeforeRender) += Bind(this, &StreamedPicture::LaidOut);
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
    // Only what lies around the screen loads: the far end of a long list costs nothing until it is scrolled to.
    const bool hidden = NothingShows(*_image);
    if (_isNear)
        _lowSprite->LoadAsset(hidden);
    if (_isVisible)
        _sprite->LoadAsset(hidden);
}

bool NothingShows(const Image& image) {
    const SceneObject& object = image.Object();
    if (const DrawState state = DrawState::Of(object); !object.IsActiveInHierarchy() || !image.IsEnabled() ||
                                                       state.hidden || !(state.alpha > 0) || !(image.color.a > 0))
        return true;
    // A page that an animator fades out from its first state is drawn at full opacity until the animator first plays,
    // as in the frame in which the map and its pages are built.
    for (const SceneObject* holder = &object; holder; holder = holder->Parent())
        for (const Component* component : holder->Components())
            if (const auto* animator = As<const Animator>(component); animator && animator->IsEnabled())
                try {
                    for (const SceneObject* hidden : animator->HiddenAtStart())
                        for (const SceneObject* above = &object; above != holder->Parent(); above = above->Parent())
                            if (above == hidden)
                                return true;
                } catch (const ContentError&) {
                    // The animator reports its own fault when it plays.
                }
    return false;
}

std::unique_ptr<SpriteReference> StreamedPicture::MakeReference(std::string address) {
    auto reference = std::make_unique<SpriteReference>(std::move(address));
    reference->updateAsset += Bind(this, [this](const std::shared_ptr<Picture>&) { ShowBest(); });
    return reference;
}

void StreamedPicture::LaidOut() {
    App::Current().On(FramePhase::BeforeRender) -= Bind(this, &StreamedPicture::LaidOut);
    const Camera* camera = Camera::Main();
    const bool near = camera && IsWithinReach(*_rect, camera->GetView(), kReach);
    const bool visible = camera && IsWithinReach(*_rect, camera->GetView(), 0);
    if (near)
        CameNear();
    if (visible)
        BecameVisible();
    _rectsVisibleManagers->Add(*this, VisibleRectPriority::Low, visible);
    _approach = std::make_unique<Approach>(*this);
    _rectsVisibleManagers->Add(*_approach, VisibleRectPriority::Medium, near);
}

void StreamedPicture::CameNear() {
    if (!std::exchange(_isNear, true) && _lowSprite)
        _lowSprite->LoadAsset(NothingShows(*_image));
}

void StreamedPicture::BecameVisible() {
    CameNear();
    _isVisible = true;
    if (_sprite)
        _sprite->LoadAsset(NothingShows(*_image));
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
