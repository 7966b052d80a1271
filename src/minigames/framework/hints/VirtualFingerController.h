#pragma once

#include "core/animation/StateAnimator.h"
#include "core/async/Promise.h"
#include "engine/scene/Container.h"
#include "minigames/framework/hints/TouchWorldTarget.h"

namespace Ruridid {

class BoolAnimator;
class TovuSpline;
class UiRect;
class VirtualFingerPathAmount;
class VirtualFingerPosition;

enum class VirtualFingerState { None, Touch, Drag };
BOOST_DESCRIBE_ENUM(VirtualFingerState, None, Touch, Drag)

using VirtualFingerStateInfo = StateAnimatorInfo<VirtualFingerState>;
using VirtualFingerStateAnimator = StateAnimator<VirtualFingerState, VirtualFingerStateInfo>;

/// The hand that shows a child where to tap or how to drag. Each gesture replaces the one before and repeats until
/// Stop; its look and timing are the animators'. It needs an object of its own. Rotations are in degrees.
class VirtualFingerController : public Component {
public:
    void RunTouch(UiRect& ui, float rotation);
    void RunTouch(std::shared_ptr<TouchWorldTarget> world, float rotation);
    /// Replaces a touch that is still waiting.
    void RunTouch(std::shared_ptr<TouchWorldTarget> world, float delay, float rotation);
    void RunDrag(Ref<SceneObject> start, Ref<SceneObject> finish);
    void RunPath(const TovuSpline& path);
    /// Also drops a touch that is still waiting.
    void Stop();

    void SetVisible(bool visible);
    void SetState(VirtualFingerState state) { _stateAnimator->SetState(state); }
    VirtualFingerState GetState() const { return _stateAnimator->GetState(); }

private:
    Promise<> RunTouchDelayed(std::shared_ptr<TouchWorldTarget> world, float delay, float rotation);
    void Show(VirtualFingerState state);

    Ref<BoolAnimator> _visibleAnimator;
    Ref<VirtualFingerStateAnimator> _stateAnimator;
    Ref<VirtualFingerPathAmount> _pathAmount;
    Ref<VirtualFingerPosition> _position;

    BOOST_DESCRIBE_CLASS(VirtualFingerController, (Component), (), (),
                         (_visibleAnimator, _stateAnimator, _pathAmount, _position))
};

class VirtualFingerInstaller : public Installer {
    void InstallBindings(Container& container) override { container.BindInstance(*_virtualFinger); }

    Ref<VirtualFingerController> _virtualFinger;

    BOOST_DESCRIBE_CLASS(VirtualFingerInstaller, (Installer), (), (), (_virtualFinger))
};

} // namespace Ruridid
