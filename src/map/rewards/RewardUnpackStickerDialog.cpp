/*
 * Runs the choice of a sticker pack. OnShow resets the slots and listens to them, the first click
 * ends the choice and starts a delayed reveal, and the result of the close button depends on
 * whether that reveal has happened. The same slots serve show after show, so StopChoosing clears
 * up both before a show and once its result is in.
 */
#include "map/rewards/RewardUnpackStickerDialog.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "engine/text/Text.h"
#include "engine/ui/UiRect.h"
#include "map/rewards/RewardPreviews.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

void RewardUnpackStickerSlot::OnCreate() {
    _button->click += Bind(this, [this] { click(*this); });
    // Taken at creation, before a glide has moved the slot, so that ResetAnchor has the scene's
    // place to return to.
    _originAnchor = GetRect().AnchoredPosition();
}

void RewardUnpackStickerSlot::SetVisible(bool value) {
    _visibleAnimator->SetValue(value);
}

void RewardUnpackStickerSlot::SetActive(bool value) {
    _activeAnimator->SetValue(value);
}

void RewardUnpackStickerSlot::SetVisibleImmediately(bool value) {
    _visibleAnimator->SetValueImmediately(value);
}

void RewardUnpackStickerSlot::SetActiveImmediately(bool value) {
    _activeAnimator->SetValueImmediately(value);
}

void RewardUnpackStickerSlot::SetImage(const std::string& imageName) {
    _streamingImage->SetImage(imageName);
}

void RewardUnpackStickerSlot::ClearImage() {
    _streamingImage->Clear();
}

void RewardUnpackStickerSlot::ResetAnchor() {
    GetRect().SetAnchoredPosition(_originAnchor);
}

UiRect& RewardUnpackStickerSlot::GetRect() const {
    return Object().Get<UiRect>();
}

void RewardUnpackStickerSlotCenter::Move(UiRect& slot) {
    // The tween works on a reference to the rect, which must outlive it. With the default times
    // the slot waits 0.5 s, glides for 0.2 s and so arrives 0.7 s after this call.
    _move = Tween::Value(
                slot, [&slot] { return slot.AnchoredPosition(); }, [&slot](Vec2 at) { slot.SetAnchoredPosition(at); },
                Object().Get<UiRect>().AnchoredPosition(), _moveDuration)
                .SetDelay(_delay)
                .SetEase(Ease::InOutCubic);
}

void RewardUnpackStickerCompleteButton::OnCreate() {
    _button->click += Bind(this, [this] { click(*this); });
}

void RewardUnpackStickerCompleteButton::SetVisible(bool value) {
    Object().Get<BoolAnimator>().SetValue(value);
}

void RewardUnpackStickerCompleteButton::SetVisibleImmediately(bool value) {
    Object().Get<BoolAnimator>().SetValueImmediately(value);
}

void RewardUnpackStickerDialog::OnCreate() {
    _completeButton->click += Bind(this, &RewardUnpackStickerDialog::CompleteButtonOnClick);
    _closeButton->click += Bind(this, &RewardUnpackStickerDialog::CloseButtonOnCall);
}

void RewardUnpackStickerDialog::OnShow() {
    // Dropping the old handlers before SubscribeSlots adds new ones keeps one click from being
    // handled twice.
    StopChoosing();
    _isUnpacked = false;
    for (const Ref<RewardUnpackStickerSlot>& slot : _slots) {
        slot->SetImage(Args().reward->preview);
        // Set without animation, because the slots may still be hidden or opened from the last
        // pick.
        slot->SetActiveImmediately(false);
        slot->SetVisibleImmediately(true);
        slot->ResetAnchor();
    }
    _titleAnimator->SetValueImmediately(true);
    _completeButton->SetVisibleImmediately(false);
    SubscribeSlots();
}

Promise<UnpackStickerResult> RewardUnpackStickerDialog::OnRun() {
    const UnpackStickerResult result = co_await DialogBehaviour::OnRun();
    // Cancels a reveal that is still waiting, which would otherwise play its sound and set
    // _isUnpacked after the dialog has given its answer.
    StopChoosing();
    co_return result;
}

void RewardUnpackStickerDialog::OnHide() {
    _completeButton->SetVisible(false);
    for (const Ref<RewardUnpackStickerSlot>& slot : _slots)
        slot->ClearImage();
}

void RewardUnpackStickerDialog::SlotOnClick(RewardUnpackStickerSlot& slot) {
    for (const Ref<RewardUnpackStickerSlot>& each : _slots)
        each->SetVisible(each.Get() == &slot);
    // Only one pick counts: a second click during the delay would start another reveal.
    UnsubscribeSlots();
    _titleAnimator->SetValue(false);
    RunPromise(Object(), Bind(this, &RewardUnpackStickerDialog::ActivateSlotAsync), &slot);
}

void RewardUnpackStickerDialog::CloseButtonOnCall() {
    // The flag is set at the end of the reveal, not at the click. With the default delay of 1 s,
    // closing 0.6 s after the pick gives None, and closing after 1.2 s gives UnpackAndCancel.
    Complete(_isUnpacked ? UnpackStickerResult::UnpackAndCancel : UnpackStickerResult::None);
}

Promise<> RewardUnpackStickerDialog::ActivateSlotAsync(Ref<RewardUnpackStickerSlot> slot) {
    co_await Timeline::Delay(_unpackDelay);
    _tovuAudio->Play(_unpackSlot);
    slot->SetActive(true);
    _slotCenter->Move(slot->GetRect());
    _completeButton->SetVisible(true);
    _isUnpacked = true;
}

void RewardUnpackStickerDialog::SubscribeSlots() {
    for (const Ref<RewardUnpackStickerSlot>& slot : _slots)
        slot->click += Bind(this, &RewardUnpackStickerDialog::SlotOnClick);
}

void RewardUnpackStickerDialog::UnsubscribeSlots() {
    for (const Ref<RewardUnpackStickerSlot>& slot : _slots)
        slot->click -= Bind(this, &RewardUnpackStickerDialog::SlotOnClick);
}

void RewardUnpackStickerDialog::StopChoosing() {
    UnsubscribeSlots();
    CancelAllPromises(Object());
    _slotCenter->Stop();
}

Promise<> RewardUnpackAnimator::RunAsync(RunRewardArgs e) {
    _title->SetText(e.reward->title);
    _preview->SetImage(e.reward->preview);
    return Object().Get<TriggerAnimator>().RunAsync();
}

} // namespace Ruridid
