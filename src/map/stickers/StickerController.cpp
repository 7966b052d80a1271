/*
 * Keeps a sticker's look in step with the bus: the load event sets its flags, and a completion
 * makes it owned. Taps go out as events chosen by those flags. A completion also requests the
 * finger hint, which waits for the celebration to end before it points.
 */
#include "map/stickers/StickerController.h"

#include "core/async/PromiseExtension.h"

namespace Ruridid {

void StickerController::OnCreate() {
    _eventBus->Subscribe(this, &StickerController::OnLoad);
    _eventBus->Subscribe(this, &StickerController::OnComplete);
}

StickerState StickerController::State() const {
    // Owned is tested first because placing a sticker leaves _isRewarded set.
    return _isOwned ? StickerState::Owned : _isRewarded ? StickerState::Rewarded : StickerState::None;
}

Vec2 StickerController::CenterOffset() const {
    return Vec2(Object().TransformVector({_spriteRenderer->LocalRect().Center(), 0}));
}

void StickerController::OnLoad(const StickersLoadBusEvent& event) {
    _isOwned = event.args.IsStickerOwned(_stickerId);
    _isRewarded = event.args.IsStickerRewarded(_stickerId);
    EnterState(State());
    _idleAnimator->SetValueImmediately(_isOwned);
}

void StickerController::OnComplete(const StickersCompleteBusEvent& event) {
    // Completions of other stickers arrive here too, since the bus is shared.
    if (!MatchId(event.stickerId))
        return;
    _isOwned = true;
    EnterState(StickerState::Owned);
    _idleAnimator->SetValue(true);
    _eventBus->Send(StickersRunTapHintArgs{std::make_shared<TouchTransformTarget>(Object())});
}

void StickerController::EnterState(StickerState state) {
    // Taken before the animator can replace the image. A look still waiting to be given back is
    // kept, as overwriting it would skip its LetGo.
    if (!_formerLook)
        _formerLook = _spriteRenderer->image;
    _statesAnimator->SetStateImmediately(state);
}

void StickerController::OnLateUpdate() {
    // Whatever still draws it keeps it, and it is decoded again should anything show it later.
    if (_formerLook && _formerLook != _spriteRenderer->image)
        std::exchange(_formerLook, nullptr)->LetGo();
}

void StickerController::OnPointerUp() {
    if (_isOwned) {
        _eventBus->Send(StickersReadingBusEvent{_stickerId});
        _eventBus->Send(StickersStopTapHintArgs());
    } else if (_isRewarded) {
        _eventBus->Send(StickersForceApplyBusEvent{_stickerId});
    } else {
        _eventBus->Send(StickersNotifyBusEvent{StickersNotifyType::ClickLockedSticker});
    }
}

void StickerTapHintController::OnCreate() {
    _eventBus->Subscribe<StickersRunTapHintArgs>(Bind(this, [this](const StickersRunTapHintArgs& event) {
        RunPromise(Object(), Bind(this, &StickerTapHintController::RunHintAsync), event.target);
    }));
    _eventBus->Subscribe<StickersStopTapHintArgs>(
        Bind(this, [this](const StickersStopTapHintArgs&) { _virtualFinger->Stop(); }));
    // A tap on a waiting sticker sends this event without a stop event, so the finger needs this
    // second subscription.
    _eventBus->Subscribe<StickersForceApplyBusEvent>(
        Bind(this, [this](const StickersForceApplyBusEvent&) { _virtualFinger->Stop(); }));
}

Promise<> StickerTapHintController::RunHintAsync(std::shared_ptr<TouchWorldTarget> target) {
    co_await _eventBus->WaitEvent<StickerCompleteAnimationEnded>(Object());
    _virtualFinger->RunTouch(target, 0);
}

} // namespace Ruridid
