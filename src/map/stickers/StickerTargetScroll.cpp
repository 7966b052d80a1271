/*
 * Scrolls the album and moves the camera, while the counter _moves settles which move may switch
 * the scroll motion on again. Each new move raises it, and ResumeAfter acts only if its own number
 * is still the latest.
 */
#include "map/stickers/StickerTargetScroll.h"

#include "core/async/Timeline.h"
#include "core/util/ObjectUtilities.h"

namespace Ruridid {

void StickerTargetScroll::OnCreate() {
    _camera = GameObjectLookup::ByTag<Camera>(_cameraTag);
    _originFov = _camera->fieldOfView;
}

Promise<> StickerTargetScroll::ScrollToTargetAsync(std::string id) {
    if (!_scroll->FindSticker(id))
        co_return;
    _scrollMotion->SetEnabled(false);
    _scroll->ScrollToSicker(id, 0, 0);
    co_await ResumeAfter(Timeline::SkipFrame());
}

Promise<> StickerTargetScroll::ScrollAndFovAsync() {
    ++_moves;
    _scrollMotion->SetEnabled(false);
    const StickerController* sticker = _scroll->FindSticker(_target);
    if (!sticker)
        co_return;
    const Vec2 center = sticker->CenterOffset();
    _targetFollower->SetTarget(sticker->Object(), {center, 0});
    // With height 2, scale 2 and the camera at z = -10 the tangent is 0.4, so the field of view
    // becomes about 21.8 degrees. The offset shrinks in proportion: -5 from an origin of 60
    // degrees becomes about -1.15.
    const float tangent = sticker->GetHeight() * _heightScale / std::abs(_camera->Object().Position().z);
    _scroll->ScrollToSicker(_target, tangent * _offset / std::tan(glm::radians(_originFov)), _scrollDuration);
    co_await MoveCamera(glm::degrees(std::atan(tangent)), sticker->Object().Position().y + center.y);
}

Promise<> StickerTargetScroll::RestoreAsync() {
    // MoveCamera runs first as the argument, so ResumeAfter takes its number after that increment
    // and is not outdated by its own move.
    return ResumeAfter(MoveCamera(_originFov, 0));
}

Promise<> StickerTargetScroll::ResumeAfter(Promise<> move) {
    const int number = ++_moves;
    co_await move;
    if (number == _moves)
        _scrollMotion->SetEnabled(true);
}

Promise<> StickerTargetScroll::MoveCamera(float fieldOfView, float y) {
    ++_moves;
    // Both tweens carry this object as id, so an earlier move's tweens stop here and do not pull
    // against the new ones.
    Tween::KillAll(*this);
    Tween::Field(*_camera, _camera->fieldOfView, fieldOfView, _scrollDuration).SetId(*this);
    return ToPromise(Tween::MoveY(_camera->Object(), y, _scrollDuration).SetId(*this));
}

} // namespace Ruridid
