/*
 * Steers a body towards its target by velocity, not by placing it. An enabled entry's Update finds
 * a pose part of the way with the lerp function, turns that step into a velocity, scales it and
 * caps it. A joint reaches the same client through its entry, so terminating the joint also limits
 * that body's speed.
 */
#include "kit/movers/LerpVelocityJoint.h"

#include "engine/scene/App.h"

namespace Ruridid {
namespace {

Vec3 Limited(Vec3 velocity, float limit) {
    return glm::length(velocity) > limit ? Normalized(velocity) * limit : velocity;
}

Vec3 VelocityBetween(Vec3 from, Vec3 to, float dt) {
    return (to - from) / dt;
}

Vec3 VelocityBetween(Quat from, Quat to, float dt) {
    return LerpFunctionFactory::GetLerpVelocityFunction<Quat, Vec3>().GetVelocity(to, from, dt);
}

} // namespace

Quat LerpFunctionQuaternion::Lerp(Quat a, Quat b, float t) const {
    t = Clamp01(t);
    // b and -b are the same rotation, so the one on a's side is taken, for the shorter way round.
    // A step made here therefore never turns more than 180 degrees in GetVelocity.
    return glm::normalize(a * (1 - t) + (glm::dot(a, b) < 0 ? -b : b) * t);
}

Vec3 LerpFunctionQuaternion::GetVelocity(Quat a, Quat b, float) const {
    const Quat turn = a * glm::inverse(b);
    const Vec3 axis(turn.x, turn.y, turn.z);
    // A quarter turn has a w and an axis length of about 0.707 each: atan2 gives 45 degrees,
    // doubled to 90.
    const float degrees = glm::degrees(2 * std::atan2(glm::length(axis), turn.w));
    return Time::Delta() > 0 ? Normalized(axis) * degrees / Time::Delta() : Vec3();
}

template <class T>
void LerpBodyEntry<T>::Update(float dt) {
    if (!enabled)
        return;
    const ILerpFunction<T>& function = LerpFunctionFactory::GetLerpFunction<T>();
    const T current = _client->GetLerpPosition(), goal = _target->GetLerpPosition();
    const bool arrived = function.IsEqual(current, goal, config.eps);
    if (arrived && !isEqual)
        ReportEqual();
    isEqual = arrived;

    // Stays zero on arrival and is still set below, so the body stops instead of drifting on.
    Vec3 velocity;
    if (!arrived && dt > 0)
        velocity = VelocityBetween(current, function.Lerp(current, goal, config.k * dt), dt) * config.velocityScale;
    if (_client->IsAlive())
        _client->SetLerpVelocity(Limited(velocity, config.velocityLimit));
}

template <class T>
void LerpBodyJoint<T>::Remove() {
    LerpJointBase<T>::Remove();
    _entry->GetClient().OnRemoveJoint();
}

template <class T>
void LerpBodyJoint<T>::Terminate(TerminateFlags flags) {
    LerpJointBase<T>::Terminate(flags);
    _entry->GetClient().OnTerminateJoint();
    LimitVelocity(flags == TerminateFlags::ResetInertia ? 0 : GetConfig().terminateVelocityLimit);
}

template <class T>
void LerpBodyJoint<T>::LimitVelocity(float velocityLimit) {
    if (ILerpBodyClient<T>& client = _entry->GetClient(); client.IsAlive())
        client.SetLerpVelocity(Limited(client.GetLerpVelocity(), velocityLimit));
}

template class LerpBodyEntry<Vec3>;
template class LerpBodyEntry<Quat>;
template class LerpBodyJoint<Vec3>;
template class LerpBodyJoint<Quat>;

} // namespace Ruridid
