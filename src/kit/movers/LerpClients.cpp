/*
 * Connects lerp entries to scene objects and 3D bodies. Position and rotation clients set the
 * value outright, while velocity clients read the pose but write only a velocity, leaving the
 * movement to physics. The adapted part is used without a test, so it must still exist when these
 * methods are called.
 */
#include "kit/movers/LerpClients.h"

#include "engine/physics/Body.h"
#include "engine/ui/UiRect.h"

namespace Ruridid {

Vec3 LerpClientRectTransform::GetLerpPosition() const {
    return {_part->Get<UiRect>().AnchoredPosition(), 0};
}

void LerpClientRectTransform::SetLerpPosition(Vec3 value) {
    _part->Get<UiRect>().SetAnchoredPosition(Vec2(value));
}

Vec3 LerpClientEuler::GetLerpPosition() const {
    // Adding 360 first lifts negative angles: -90 gives 270, while 30 gives 390 and wraps back to
    // 30.
    return glm::mod(ToEuler(_part->Rotation()) + 360.f, 360.f);
}

Vec3 LerpClientRigidbody::GetLerpPosition() const {
    return _part->Position();
}

void LerpClientRigidbody::SetLerpPosition(Vec3 value) {
    _part->SetPosition(value);
}

Quat LerpClientRotationRigidbody::GetLerpPosition() const {
    return _part->Rotation();
}

void LerpClientRotationRigidbody::SetLerpPosition(Quat value) {
    // Without this, leftover spin would turn the body away from the rotation written next.
    _part->angularVelocity = {};
    _part->SetRotation(value);
}

Vec3 LerpClientVelocityRigidbody::GetLerpPosition() const {
    return _part->Position();
}

Vec3 LerpClientVelocityRigidbody::GetLerpVelocity() const {
    return _part->velocity;
}

void LerpClientVelocityRigidbody::SetLerpVelocity(Vec3 velocity) {
    _part->velocity = velocity;
}

Quat LerpClientAgularVelocityRigidbody::GetLerpPosition() const {
    return _part->Rotation();
}

Vec3 LerpClientAgularVelocityRigidbody::GetLerpVelocity() const {
    return _part->angularVelocity;
}

void LerpClientAgularVelocityRigidbody::SetLerpVelocity(Vec3 velocity) {
    _part->angularVelocity = velocity;
}

} // namespace Ruridid
