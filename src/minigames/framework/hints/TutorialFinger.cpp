/*
 * Keeps a tapping hand over a UI rectangle and plays its tap animation, once or as a loop.
 * Starting a loop stores the target and enables the component, so that OnUpdate can move the hand
 * after it; stopping disables the component and clears the target.
 */
#include "minigames/framework/hints/TutorialFinger.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "engine/ui/UiRect.h"
#include "minigames/framework/hints/TutorialBlackout.h"
#include "minigames/framework/hints/VirtualFingerConverter.h"

namespace Ruridid {

Promise<> TutorialFinger::TouchAsync(Ref<UiRect> ui, float rotation) {
    _anchor->Object().SetLocalAngle(rotation);
    MoveOnto(ui);
    _touchAnimator->Run();
    // The tap is taken to last `_touchTimeout`, 0.4 by default; the animator itself is not asked
    // whether it has finished.
    co_await Timeline::Delay(_touchTimeout);
}

void TutorialFinger::RunTouchCycle(Ref<UiRect> ui, float rotation) {
    _target = ui;
    _rotation = rotation;
    SetEnabled(true);
    _anchor->Object().SetLocalAngle(rotation);
    MoveOnto(ui);
    _touchCycleAnimator->SetValue(true);
}

void TutorialFinger::RunTouchCycleDelayed(Ref<UiRect> ui, float rotation) {
    // Must come before the assignments, because it clears `_target`. It also cancels an earlier
    // delayed start.
    StopTouchCycle();
    _target = ui;
    _rotation = rotation;
    RunPromise(Object(), Bind(this, &TutorialFinger::RunTouchCycleDelayedAsync));
}

Promise<> TutorialFinger::RunTouchCycleDelayedAsync() {
    co_await Timeline::Delay(_touchCycleTimeout);
    RunTouchCycle(_target, _rotation);
}

void TutorialFinger::StopTouchCycle() {
    CancelPromise(Object(), Bind(this, &TutorialFinger::RunTouchCycleDelayedAsync));
    _touchCycleAnimator->SetValue(false);
    SetEnabled(false);
    _target = nullptr;
}

void TutorialFinger::CacheTargetAndStopCycle() {
    // Copied before StopTouchCycle clears `_target`. A second call with no loop in between caches
    // null, and RunLastCachedTouchCycle then does nothing.
    _cachedTarget = _target;
    _cachedRotation = _rotation;
    StopTouchCycle();
}

void TutorialFinger::RunLastCachedTouchCycle() {
    if (_cachedTarget)
        RunTouchCycle(_cachedTarget, _cachedRotation);
}

void TutorialFinger::MoveOnto(const Ref<UiRect>& ui) {
    if (ui)
        _anchor->SetAnchoredPosition(_converter->UIToCanvasCenterAnchor(*ui));
}

void TutorialFingerInstaller::InstallBindings(Container& container) {
    container.BindInstance(*_tutorialFinger);
    container.BindInstance(*_tutorialBlackout);
}

} // namespace Ruridid
