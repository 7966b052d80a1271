/*
 * Pulls bodies after pointers by means of spring joints. A press casts for a body, takes a joint
 * from that body's pool and files it under the pointer id; drags move the joint's target, and a
 * release, lost focus, a pause or disabled events hand the joint back. Holds are passed around as
 * copies with references of their own, so finishing one copy leaves the references of the others
 * set.
 */
#include "kit/motions/MotionResolver.h"

#include "engine/scene/App.h"

namespace Ruridid {

TargetJoint& PointerJointsPoolProxy::Get(Vec2 anchor, Vec2 target) {
    Ref<TargetJoint> joint;
    // The pop also runs for the joint that ends the search, so a joint in use is no longer queued.
    for (; !joint && !_targetJoints.empty(); _targetJoints.pop())
        joint = _targetJoints.front();
    if (!joint)
        joint = Object().Add<TargetJoint>();
    joint->anchor = anchor;
    joint->target = target;
    joint->maxForce = 1000;
    joint->SetEnabled(true);
    return *joint;
}

void PointerJointsPoolProxy::Return(TargetJoint& item) {
    _targetJoints.emplace(item);
    item.SetEnabled(false);
}

PointerJoint::PointerJoint(Body& rigidbody, Vec3 target, float dampingRatio, float frequency) : _rigidbody(rigidbody) {
    SceneObject& object = rigidbody.Object();
    _targetJoint =
        object.GetOrAdd<PointerJointsPoolProxy>().Get(Vec2(object.InverseTransformPoint(target)), Vec2(target));
    _targetJoint->dampingRatio = dampingRatio;
    _targetJoint->frequency = frequency;
    _jointEvents = object.Find<IPointerJointEventsInvoker>();
    if (_jointEvents)
        _jointEvents->JointCreate(*this);
}

void PointerJoint::Apply(Vec3 position) {
    if (_targetJoint)
        _targetJoint->target = Vec2(position);
}

void PointerJoint::Finish() {
    // Listeners are told while the joint is still attached; clearing the reference last makes a
    // second call on this object do nothing.
    if (_targetJoint && _jointEvents)
        _jointEvents->JointRemove(*this);
    if (_targetJoint)
        _targetJoint->Object().GetOrAdd<PointerJointsPoolProxy>().Return(*_targetJoint);
    _targetJoint = nullptr;
}

void MotionResolver::OnCreate() {
    auto& events = Object().Get<MotionEvents>();
    events.pointerDown += Bind(this, &MotionResolver::PointerDown);
    events.pointerUp += Bind(this, &MotionResolver::PointerUp);
    events.drag += Bind(this, &MotionResolver::Drag);

    const auto releaseUnless = [this](bool goesOn) {
        if (!goesOn)
            ReleaseAll();
    };
    events.enable += Bind(this, releaseUnless);
    App::Current().focusChanged += Bind(this, releaseUnless);
    App::Current().pauseChanged += Bind(this, [releaseUnless](bool paused) { releaseUnless(!paused); });
}

void MotionResolver::PointerDown(const PointerEvent& e) {
    // Holds on destroyed bodies go first, or they would use up the limit. At the default limit of
    // 1, one live hold blocks further presses.
    std::erase_if(_pointerToJoint, [](const auto& held) { return !held.second.GetRigidbody(); });
    if (float(_pointerToJoint.size()) >= _pointerLimit)
        return;
    Body* body = _raycaster->Raycast(e);
    if (!body)
        return;
    if (auto previous = _pointerToJoint.extract(e.pointerId))
        previous.mapped().Finish();

    const Vec3 point = _motionEventTransform->Transform(body->Object().Position(), e);
    // The same world point serves as anchor and target, so the spring starts unstretched.
    const PointerJoint joint(*body, point, _dampingRatio, _frequency);
    _pointerToJoint.insert_or_assign(e.pointerId, joint);
    jointCreate(*this, {joint});
}

void MotionResolver::Drag(const PointerEvent& e) {
    const auto held = _pointerToJoint.find(e.pointerId);
    if (held == _pointerToJoint.end() || !held->second.GetRigidbody())
        return;
    // Works on a copy, since a handler of jointUpdate may release the hold and so remove its map
    // entry.
    PointerJoint joint = held->second;
    joint.Apply(_motionEventTransform->Transform(joint.GetRigidbody()->Object().Position(), e));
    jointUpdate(*this, {joint});
}

void MotionResolver::PointerUp(const PointerEvent& e) {
    if (auto held = _pointerToJoint.extract(e.pointerId)) {
        jointRemove(*this, {held.mapped()});
        held.mapped().Finish();
    }
}

void MotionResolver::Release(int pointerId) {
    if (auto held = _pointerToJoint.extract(pointerId)) {
        // Finish clears the hold's joint reference, so handlers get a copy taken before it.
        const MotionResolverJointEventArgs e{held.mapped()};
        held.mapped().Finish();
        jointRemove(*this, e);
    }
}

void MotionResolver::ReleaseAll() {
    while (!_pointerToJoint.empty())
        Release(_pointerToJoint.begin()->first);
}

void MotionResolver::Finish(const Body& body) {
    // Walks a copy of the map, because Release takes entries out of the original.
    for (const auto& [pointerId, joint] : std::map(_pointerToJoint))
        if (joint.GetRigidbody() == &body)
            Release(pointerId);
}

} // namespace Ruridid
