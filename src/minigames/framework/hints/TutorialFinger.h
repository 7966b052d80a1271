#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Container.h"

namespace Ruridid {

class BoolAnimator;
class TriggerAnimator;
class TutorialBlackout;
class UiRect;
class VirtualFingerConverter;

/// The hand that guides a child through menus: it taps a piece of the interface once, or over and over. The component
/// is enabled only during such a loop. Rotations are in degrees.
class TutorialFinger : public Component {
public:
    float TouchTimeout() const { return _touchTimeout; }
    /// Taps once. A loop goes on.
    Promise<> TouchAsync(Ref<UiRect> ui, float rotation);
    /// The hand follows the target, and stays where a destroyed one last was.
    void RunTouchCycle(Ref<UiRect> ui, float rotation);
    /// Stops the loop and starts another after a pause.
    void RunTouchCycleDelayed(Ref<UiRect> ui, float rotation);
    void StopTouchCycle();
    /// Remembers the running or waiting loop for RunLastCachedTouchCycle.
    void CacheTargetAndStopCycle();
    void RunLastCachedTouchCycle();

private:
    void OnCreate() override { SetEnabled(false); }
    void OnUpdate() override { MoveOnto(_target); }
    Promise<> RunTouchCycleDelayedAsync();
    void MoveOnto(const Ref<UiRect>& ui);

    Ref<TriggerAnimator> _touchAnimator;
    Ref<BoolAnimator> _touchCycleAnimator;
    Ref<UiRect> _anchor;
    Ref<VirtualFingerConverter> _converter;
    float _touchCycleTimeout = 0.6f;
    float _touchTimeout = 0.4f;
    Ref<UiRect> _target, _cachedTarget;
    float _rotation = 0, _cachedRotation = 0;

    BOOST_DESCRIBE_CLASS(TutorialFinger, (Component), (), (),
                         (_touchAnimator, _touchCycleAnimator, _anchor, _converter, _touchCycleTimeout, _touchTimeout))
};

class TutorialFingerInstaller : public Installer {
    void InstallBindings(Container& container) override;

    Ref<TutorialFinger> _tutorialFinger;
    Ref<TutorialBlackout> _tutorialBlackout;

    BOOST_DESCRIBE_CLASS(TutorialFingerInstaller, (Installer), (), (), (_tutorialFinger, _tutorialBlackout))
};

} // namespace Ruridid
