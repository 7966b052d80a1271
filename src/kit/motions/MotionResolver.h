#pragma once

#include "engine/physics/Body.h"
#include "kit/motions/MotionEvents.h"

#include <queue>

namespace Ruridid {

class PointerJoint;

/// A component of a body that hears when a finger takes it and lets it go.
class IPointerJointEventsInvoker {
public:
    virtual ~IPointerJointEventsInvoker() = default;
    virtual void JointCreate(const PointerJoint& sender) = 0;
    virtual void JointRemove(const PointerJoint& sender) = 0;
};

using PointerJointEvent = Event<const PointerJoint&>;

class PointerJointEvents : public Component, public IPointerJointEventsInvoker {
public:
    void JointCreate(const PointerJoint& sender) override { jointCreate(sender); }
    void JointRemove(const PointerJoint& sender) override { jointRemove(sender); }

    PointerJointEvent jointCreate, jointRemove;

    BOOST_DESCRIBE_CLASS(PointerJointEvents, (Component), (), (), ())
};

/// Keeps a body's unused target joints, disabled, for the next finger.
class PointerJointsPoolProxy : public Component {
public:
    TargetJoint& Get(Vec2 anchor, Vec2 target);
    void Return(TargetJoint& item);

private:
    std::queue<Ref<TargetJoint>> _targetJoints;

    BOOST_DESCRIBE_CLASS(PointerJointsPoolProxy, (Component), (), (), ())
};

/// One finger's hold on a body: a spring that pulls the point that was taken towards a target.
class PointerJoint {
public:
    PointerJoint(Body& rigidbody, Vec3 target, float dampingRatio, float frequency);

    Ref<TargetJoint> GetTargetJoint() const { return _targetJoint; }
    Ref<Body> GetRigidbody() const { return _rigidbody; }

    void Apply(Vec3 position);
    /// Lets the body go. Does nothing the second time, or once the body has been destroyed.
    void Finish();

private:
    Ref<TargetJoint> _targetJoint;
    Ref<Body> _rigidbody;
    Ref<IPointerJointEventsInvoker> _jointEvents;
};

class MotionResolver;

struct MotionResolverJointEventArgs {
    PointerJoint joint;
};

using MotionResolverJointEvent = Event<MotionResolver&, const MotionResolverJointEventArgs&>;

/// Lets fingers pull bodies about. It listens to the MotionEvents on its own object, which has to get the bodies'
/// pointer events: usually by being their parent. Everything is let go when those are disabled or the app loses focus.
class MotionResolver : public Component {
public:
    /// Lets go of one body.
    void Finish(const Body& body);

    MotionResolverJointEvent jointCreate, jointUpdate, jointRemove;

private:
    void OnCreate() override;
    void PointerDown(const PointerEvent& e);
    void PointerUp(const PointerEvent& e);
    void Drag(const PointerEvent& e);
    void Release(int pointerId);
    void ReleaseAll();

    float _pointerLimit = 1;
    float _dampingRatio = 1;
    float _frequency = 10;
    Inject<MotionRaycaster> _raycaster;
    Inject<MotionEventTransform> _motionEventTransform;
    std::map<int, PointerJoint> _pointerToJoint;

    BOOST_DESCRIBE_CLASS(MotionResolver, (Component), (), (),
                         (_pointerLimit, _dampingRatio, _frequency, _raycaster, _motionEventTransform))
};

class MotionResolverInstaller : public Installer {
public:
    void InstallBindings(Container& container) override { container.BindInstance(*_motionResolver); }

private:
    Ref<MotionResolver> _motionResolver;

    BOOST_DESCRIBE_CLASS(MotionResolverInstaller, (Installer), (), (), (_motionResolver))
};

} // namespace Ruridid
