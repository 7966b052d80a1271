/*
 * Tracks a dialog's current show by a nonzero lock number. BeginShow swaps in a new number, and
 * EndShow and AbortShow act only while theirs is still the current one, so a late end of an old
 * show leaves the new one alone.
 */
#include "shell/dialogs/DialogBehaviour.h"

#include "core/animation/BoolAnimator.h"
#include "core/util/Disposable.h"
#include "engine/scene/App.h"

namespace Ruridid {

uint64_t DialogsVisibleEventArgs::NewSyncLock() {
    struct Shows {
        uint64_t count = 0;
    };
    // Raised before use, so the first lock is 1 and 0 can mean no show.
    return ++App::Current().Get<Shows>().count;
}

uint64_t DialogBase::BeginShow(bool immediately) {
    auto& animator = Object().Get<BoolAnimator>();
    if (immediately)
        animator.SetValueImmediately(true);
    else
        animator.SetValue(true);

    const uint64_t syncLock = DialogsVisibleEventArgs::NewSyncLock();
    const uint64_t overtaken = std::exchange(_syncLock, syncLock);
    try {
        // Runs on leaving the block, after the new show is announced, so a blackout held for the
        // old show does not flicker between the two.
        const Disposable releaseOvertaken([&] {
            if (overtaken)
                visibleChanged(*this, {overtaken, false});
        });
        visibleChanged(*this, {syncLock, true});
    } catch (...) {
        AbortShow(syncLock);
        throw;
    }
    return syncLock;
}

Promise<> DialogBase::EndShow(uint64_t syncLock) {
    if (_syncLock != syncLock)
        co_return;
    auto& animator = Object().Get<BoolAnimator>();
    if (_asyncHide)
        co_await animator.SetValueAsync(false);
    else
        animator.SetValue(false);
    // A new show may have begun during the wait, so the lock is checked again.
    if (_syncLock != syncLock)
        co_return;
    // Cleared first, so that handlers and OnHide already see IsShowing as false.
    _syncLock = 0;
    visibleChanged(*this, {syncLock, false});
    OnHide();
}

void DialogBase::AbortShow(uint64_t syncLock) {
    if (_syncLock != syncLock)
        return;
    _syncLock = 0;
    Object().Get<BoolAnimator>().SetValue(false);
    visibleChanged(*this, {syncLock, false});
}

} // namespace Ruridid
