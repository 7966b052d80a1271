/*
 * Forwards tap and drag requests from the bus to the virtual finger without looking at rounds or
 * progress. Only taps keep any state, a flag that limits them to one showing.
 */
#include "minigames/framework/hints/TapAndDragHints.h"

#include "minigames/framework/hints/VirtualFingerController.h"

namespace Ruridid::Minigames::Archaeologist {

void TapHintController::OnCreate() {
    _eventBus->Subscribe<RunTapHintArgs>(Bind(this, &TapHintController::OnRunTouchHint));
    _eventBus->Subscribe<StopTapHintArgs>(Bind(this, &TapHintController::OnStopHint));
}

void TapHintController::OnRunTouchHint(const RunTapHintArgs& event) {
    if (_shown && _showOnce)
        return;
    _virtualFinger->RunTouch(event.target, event.rotation);
    // Set on showing rather than on stopping, so a second request is dropped even while the first
    // hint is visible.
    _shown = true;
}

void TapHintController::OnStopHint() {
    _virtualFinger->Stop();
}

void DragHintController::OnCreate() {
    // In this namespace the name means the AnyTimeDragHints alias, a different event type from the
    // one DragHintsController subscribes to, so neither controller receives the other's requests.
    _eventBus->Subscribe<RunDragHintArgs>(Bind(this, &DragHintController::OnRunDragHint));
    _eventBus->Subscribe<RunDragPathHintArgs>(Bind(this, &DragHintController::RunDragPathHint));
    _eventBus->Subscribe<StopDragHintArgs>(Bind(this, &DragHintController::OnStopHint));
}

void DragHintController::OnRunDragHint(const RunDragHintArgs& event) {
    _virtualFinger->RunDrag(event.start, event.finish);
}

void DragHintController::RunDragPathHint(const RunDragPathHintArgs& event) {
    _virtualFinger->RunPath(*event.spline);
}

void DragHintController::OnStopHint() {
    _virtualFinger->Stop();
}

} // namespace Ruridid::Minigames::Archaeologist
