/*
 * Bodies store no position: they read and write their object's transform, and join or leave the
 * current Physics as they are enabled and disabled. Body3D also moves itself, in Advance.
 */
#include "engine/physics/Body.h"

#include "engine/physics/Physics.h"

namespace Ruridid {

Vec2 Body::Position() const {
    return Vec2(Object().Position());
}

void Body::SetPosition(Vec2 position) {
    Object().SetPosition(position);
}

void Body::OnEnable() {
    Physics::Current().Add(*this);
}

void Body::OnDisable() {
    Physics::Current().Remove(*this);
}

Vec3 Body3D::Position() const {
    return Object().Position();
}

void Body3D::SetPosition(Vec3 position) {
    Object().SetPosition(position);
}

Quat Body3D::Rotation() const {
    return Object().Rotation();
}

void Body3D::SetRotation(Quat rotation) {
    Object().SetRotation(rotation);
}

void Body3D::Advance(float seconds) {
    if (velocity != Vec3())
        SetPosition(Position() + velocity * seconds);
    // The vector's length is the speed and its direction the axis: (0, 0, 2) over 0.5 seconds
    // turns 1 radian about z. Testing the speed avoids a division by zero, multiplying from the
    // left keeps the axis in world space, and normalizing stops rounding errors from piling up.
    if (const float speed = glm::length(angularVelocity); speed > 0)
        SetRotation(glm::normalize(glm::angleAxis(speed * seconds, angularVelocity / speed) * Rotation()));
}

void Body3D::OnEnable() {
    Physics::Current().Add(*this);
}

void Body3D::OnDisable() {
    Physics::Current().Remove(*this);
}

} // namespace Ruridid
