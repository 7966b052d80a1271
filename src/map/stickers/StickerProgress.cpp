/*
 * Counts placed stickers from the load event and later completions, passing each new count to the
 * listener. When the earned ones run out before the album is full, a bus event makes the notifier
 * play its phrase and show a toast.
 */
#include "map/stickers/StickerProgress.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"

namespace Ruridid {

void ProgressFollower::OnCreate() {
    _allStickersCount = int(_rewardStickersSheet->GetData().size());
    _eventBus->Subscribe(this, &ProgressFollower::OnLoad);
    _eventBus->Subscribe(this, &ProgressFollower::OnComplete);
}

void ProgressFollower::AddOwnedSticker() {
    ++_ownedStickersCount;
    if (changed)
        changed(_allStickersCount, _ownedStickersCount);
}

void ProgressFollower::OnLoad(const StickersLoadBusEvent& event) {
    for (const RewardStickersRow& row : _rewardStickersSheet->GetData())
        if (event.args.IsStickerOwned(row.id))
            AddOwnedSticker();
    // Must follow the loop, which brings the owned count up to date. With 4 owned and 2 waiting
    // the goal is 6, so in an album of 10 the second placement sends the notice; in an album of 6
    // it would not.
    _rewardedStickersCount = _ownedStickersCount + int(event.args.GetRewardStickers().size());
}

void ProgressFollower::OnComplete(const StickersCompleteBusEvent&) {
    AddOwnedSticker();
    if (_ownedStickersCount == _rewardedStickersCount && _ownedStickersCount != _allStickersCount)
        _eventBus->Send(StickersNotifyBusEvent{StickersNotifyType::CompleteProgress});
}

void StickerNotificationController::OnCreate() {
    _eventBus->Subscribe<StickersNotifyBusEvent>(Bind(this, [this](const StickersNotifyBusEvent& event) {
        RunPromise(Object(), Bind(this, &StickerNotificationController::NotifyAsync), event.notifyType);
    }));
}

Promise<> StickerNotificationController::NotifyAsync(StickersNotifyType type) {
    const bool isFinish = type == StickersNotifyType::CompleteProgress;
    // Only the finish notice is delayed; a tap on a locked sticker is answered without a set wait.
    co_await Timeline::Delay(isFinish ? _completeNotificationDelay : 0);
    // Stopping first makes repeated taps restart the phrase.
    _tovuAudio->Stop(_phrase);
    _tovuAudio->Play(_phrase);
    const std::string text = isFinish                                         ? _finishMessage->GetText()
                             : type == StickersNotifyType::ClickLockedSticker ? _clickMessage->GetText()
                                                                              : "";
    _toast->Show({text, _toastDuration});
}

} // namespace Ruridid
