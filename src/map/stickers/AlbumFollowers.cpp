/*
 * Managers collect the shadows below them once and move them in each late update, while a follower
 * projects its target onto the canvas. The groups copy one picture to all their members.
 */
#include "map/stickers/AlbumFollowers.h"

namespace Ruridid {
namespace {

template <class Shadow>
std::vector<Ref<Shadow>> ShadowsBelow(const SceneObject& object) {
    // The list is a snapshot: shadows added later are not moved until CacheChilds runs again.
    const std::vector<Shadow*> shadows = object.FindAllInChildren<Shadow>();
    return {shadows.begin(), shadows.end()};
}

template <class Shadow, class Args>
void UpdateValid(const std::vector<Ref<Shadow>>& shadows, const Args& args) {
    for (const Ref<Shadow>& shadow : shadows)
        if (shadow && shadow->IsValid())
            shadow->UpdateShadow(args);
}

} // namespace

Vec2 TransformConverter::ToUI(Vec3 world) const {
    // The viewport runs from 0 to 1, so subtracting a half puts the origin in the middle. On a
    // 1920 by 1080 canvas, (0.75, 0.5) gives (480, 0).
    return _canvasRect->Size() * (Vec2(_mainCamera->GetView().WorldToViewport(world)) - 0.5f);
}

void UISpriteFollower::SetTarget(Ref<SceneObject> target, Vec3 offset) {
    _target = target;
    _offset = offset;
}

void UISpriteFollower::OnLateUpdate() {
    if (_target)
        _rectTransform->SetAnchoredPosition(
            TransformConverter(_mainCamera, _canvasRect).ToUI(_target->Position() + _offset));
}

void SpriteShadow::UpdateShadow(const UpdateShadowArgs& args) {
    const Vec3 item = _item->Position();
    // The item slides along the light until it meets the plane. From z = -2 to a plane at 0, a
    // direction of (0.5, 0, 1) shifts x by 1.
    _shadow->SetPosition(Vec3(Vec2(item + args.direction * (args.planeZ - item.z)), args.planeZ));
    _shadow->SetRotation(_item->Rotation());
}

void SpritesShadowsManager::CacheChilds() {
    _shadows = ShadowsBelow<SpriteShadow>(Object());
}

void SpritesShadowsManager::OnLateUpdate() {
    const Vec3 forward = _directionalLight->Rotation() * Vec3(0, 0, 1);
    // Dividing by z gives the direction per unit of depth. Light almost parallel to the plane
    // would divide by nearly zero, so the shadows then keep their last place.
    if (std::abs(forward.z) > 1e-5f)
        UpdateValid(_shadows, UpdateShadowArgs{forward / forward.z, _planeZ});
}

void UIImageShadow::UpdateShadow(const UpdateUIShadowArgs& args) {
    _shadow->SetAnchoredPosition(_item->AnchoredPosition() + args.offset);
    _shadow->Object().SetRotation(_item->Object().Rotation());
    _shadow->Object().SetLocalScale(_item->Object().LocalScale());
}

void UIShadowsManager::CacheChilds() {
    _shadows = ShadowsBelow<UIImageShadow>(Object());
}

void UIShadowsManager::OnLateUpdate() {
    UpdateValid(_shadows, UpdateUIShadowArgs{_offset});
}

void SpriteGroup::Apply() {
    for (const Ref<Sprite>& sprite : _sprites)
        sprite->image = _sprite;
}

void UIImageGroup::Apply() {
    for (const Ref<Image>& image : _images) {
        image->image = _sprite;
        // The size is taken from the picture, so it is set after the picture is assigned.
        image->SetNativeSize();
    }
}

} // namespace Ruridid
