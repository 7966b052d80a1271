/*
 * Shows one gesture by giving its target or path to a placement component, then making the hand
 * visible and setting the animator's state. A delayed touch waits as a promise on the object and
 * then goes the same way.
 */
#include "minigames/framework/hints/VirtualFingerController.h"

#include "core/animation/BoolAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "engine/ui/UiRect.h"
#include "kit/splines/TovuSpline.h"
#include "minigames/framework/hints/VirtualFingerPlacement.h"

namespace Ruridid {

void VirtualFingerController::RunTouch(UiRect& ui, float rotation) {
    _position->SetTarget(ui, rotation);
    Show(VirtualFingerState::Touch);
}

void VirtualFingerController::RunTouch(std::shared_ptr<TouchWorldTarget> world, float rotation) {
    _position->SetTarget(std::move(world), rotation);
    Show(VirtualFingerState::Touch);
}

void VirtualFingerController::RunTouch(std::shared_ptr<TouchWorldTarget> world, float delay, float rotation) {
    // Clears the object's promises, so a second request made 0.2 into a delay of 1 replaces the
    // first, which never shows.
    CancelAllPromises(Object());
    RunPromise(Object(), Bind(this, &VirtualFingerController::RunTouchDelayed), std::move(world), delay, rotation);
}

Promise<> VirtualFingerController::RunTouchDelayed(std::shared_ptr<TouchWorldTarget> world, float delay,
                                                   float rotation) {
    co_await Timeline::Delay(delay);
    // Two arguments select the overload without a delay, so the wait is not repeated.
    RunTouch(std::move(world), rotation);
}

void VirtualFingerController::RunDrag(Ref<SceneObject> start, Ref<SceneObject> finish) {
    _pathAmount->SetPoints(start, finish);
    Show(VirtualFingerState::Drag);
}

void VirtualFingerController::RunPath(const TovuSpline& path) {
    _pathAmount->SetSpline(path);
    Show(VirtualFingerState::Drag);
}

void VirtualFingerController::Stop() {
    // Without this, a touch still waiting would bring the hand back after Stop.
    CancelAllPromises(Object());
    SetState(VirtualFingerState::None);
    SetVisible(false);
}

void VirtualFingerController::SetVisible(bool visible) {
    _visibleAnimator->SetValue(visible);
}

void VirtualFingerController::Show(VirtualFingerState state) {
    SetVisible(true);
    SetState(state);
}

} // namespace Ruridid
