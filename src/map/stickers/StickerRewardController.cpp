/*
 * Keeps a queue of sticker ids and hands them out from the front. Bus events add to the queue or
 * reorder it, RestartStickers passes the first id to the scroll and the preview, and a drop
 * reaches CompleteSticker through the complete event of StickerDragDropReceivers.
 * CompleteStickerAsync then plays the celebration and removes that id. While _isCompleting is set,
 * requests to open, close, force an id or complete another are ignored, so the front stays the
 * same until it is erased.
 */
#include "map/stickers/StickerRewardController.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"

namespace Ruridid {
namespace {

constexpr float kRestoreDelay = 0.75f;

} // namespace

// With the default fields, the id "cat" gives the file name "cat.png" in the group
// "StickersPreviews".
std::string UIStickerRewardView::GetAddress(const std::string& id) const {
    return AddressBuilder::Build(_groupName, Format(_fileFormat, id));
}

void UIStickerRewardView::Load(const std::string& id) {
    // Replacing the optional's content would only run the old reference's destructor, so Destroy
    // is called on it first.
    if (_sprite)
        _sprite->Destroy();
    _sprite.emplace(GetAddress(id), Bind(this, &UIStickerRewardView::RefreshSprite)).LoadAssetReference();
}

void UIStickerRewardView::RefreshSprite(std::shared_ptr<Picture> sprite) {
    // A null picture puts the origin sprite back into every image.
    for (const Ref<Image>& image : _images)
        image->image = sprite ? sprite : _originSprite;
}

void StickerDragDropReceivers::OnCreate() {
    using Drop = const DragDropReceiverEventArgs&;
    _dragDropReceivers->checkReceiverCallback = Bind(this, [](Drop) { return true; });
    _dragDropReceivers->cancelDrag += Bind(this, [this](Drop) { Return(); });
    _dragDropReceivers->applyReceiver += Bind(this, [this](Drop) {
        // The sticker is put in place before complete is raised, so listeners start with it at
        // rest there.
        MoveTo(*_applyPosition);
        complete();
    });
}

void StickerRewardController::OnCreate() {
    _eventBus->Subscribe(this, &StickerRewardController::OnLoad);
    _eventBus->Subscribe(this, &StickerRewardController::OnRun);
    _eventBus->Subscribe(this, &StickerRewardController::OnForceApply);
    _buttonOpen->click += Bind(this, &StickerRewardController::ShowDialog);
    _buttonClose->click += Bind(this, &StickerRewardController::CloseDialog);
    _dragDropReceivers->complete += Bind(this, &StickerRewardController::CompleteSticker);
}

void StickerRewardController::OnLoad(const StickersLoadBusEvent& event) {
    const std::string& forced = event.args.GetForceSticker();
    // A forced id wins over the focus id: with forced "b" and focus "a" the album jumps to "b". If
    // both are empty, nothing moves.
    if (const std::string& id = forced.empty() ? event.args.GetFocusSticker() : forced; !id.empty())
        RunPromise(Object(), Bind(this, &StickerRewardController::ScrollAsync), id);
}

void StickerRewardController::OnRun(const StickersRunBusEvent& event) {
    // New ids go to the back, so a sticker that is being completed at this moment stays at the
    // front. Duplicates are kept.
    std::ranges::copy(event.args.GetRewardStickers(), std::back_inserter(_rewardStickers));
    RestartStickers();
    // The window opens by itself only for a forced sticker that comes without a focus sticker.
    if (event.args.GetFocusSticker().empty() && !event.args.GetForceSticker().empty())
        ShowDialog();
}

void StickerRewardController::OnForceApply(const StickersForceApplyBusEvent& event) {
    const auto found = std::ranges::find(_rewardStickers, event.stickerId);
    if (_isCompleting || found == _rewardStickers.end())
        return;
    // A swap, not a shift: forcing "c" in [a, b, c] gives [c, b, a]. An id already at the front
    // stays there.
    std::iter_swap(_rewardStickers.begin(), found);
    RestartStickers();
    ShowDialog();
}

void StickerRewardController::RestartStickers() {
    _buttonAnimator->SetValue(!_rewardStickers.empty());
    _notificationView->SetCount(int(_rewardStickers.size()));
    // front() needs an element, so an empty list leaves the last target and preview as they were.
    if (_rewardStickers.empty())
        return;
    _targetScroll->SetTarget(_rewardStickers.front());
    _stickerRewardView->Load(_rewardStickers.front());
}

void StickerRewardController::ShowDialog() {
    if (_isCompleting || _rewardStickers.empty())
        return;
    RunPromise(Object(), Bind(this, &StickerRewardController::ScrollAndFovAsync));
    _windowAnimator->SetValue(true);
}

void StickerRewardController::CloseDialog() {
    if (_isCompleting)
        return;
    RunPromise(Object(), Bind(this, &StickerRewardController::Restore));
    _windowAnimator->SetValue(false);
}

void StickerRewardController::CompleteSticker() {
    if (!_isCompleting && !_rewardStickers.empty())
        RunPromise(Object(), Bind(this, &StickerRewardController::CompleteStickerAsync));
}

Promise<> StickerRewardController::CompleteStickerAsync() {
    // Set before the event goes out, so a listener that asks for another sticker cannot change the
    // front.
    _isCompleting = true;
    _eventBus->Send(StickersCompleteBusEvent{_rewardStickers.front()});
    // Not awaited: the camera's return starts 0.75 s into the celebration, however long the
    // animation lasts.
    RunPromise(Object(), Bind(this, &StickerRewardController::RestoreDelayed), kRestoreDelay);
    co_await _completeAnimator->RunAsync();

    _dragDropReceivers->Return();
    _windowAnimator->SetValue(false);
    _rewardStickers.erase(_rewardStickers.begin());
    // Cleared before the final event, so that a listener may open the window from it; ShowDialog
    // would otherwise return at once.
    _isCompleting = false;
    RestartStickers();
    _eventBus->Send(StickerCompleteAnimationEnded());
}

Promise<> StickerRewardController::RestoreDelayed(float seconds) {
    co_await Timeline::Delay(seconds);
    co_await Restore();
}

} // namespace Ruridid
