#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Ruridid {

/// A dynamic body falls and is pushed, a kinematic one only follows its velocity, and a static one stays where it is
/// put.
BOOST_DEFINE_ENUM_CLASS(BodyType, Dynamic, Kinematic, Static)

/// Lets physics move its object, which bumps with the colliders on and below it. Moving the object by hand places the
/// body there. Between steps the object is shown part of the way, so it moves smoothly at any frame rate.
class Body : public Component {
public:
    BodyType type = BodyType::Dynamic;
    /// While false, the body stands still and its colliders neither touch anything nor are found.
    bool simulated = true;
    float mass = 1;
    float gravityScale = 1;
    float damping = 0;
    float angularDamping = 0.05f;
    bool freezeX = false, freezeY = false, freezeRotation = false;
    /// Units a second.
    Vec2 velocity;
    /// Degrees a second, anticlockwise.
    float angularVelocity = 0;

    Vec2 Position() const;
    /// A direct placement: nothing on the way is pushed.
    void SetPosition(Vec2 position);
    void SetX(float x) { SetPosition({x, Position().y}); }
    void SetY(float y) { SetPosition({Position().x, y}); }

private:
    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(Body, (Component),
                         (type, simulated, mass, gravityScale, damping, angularDamping, freezeX, freezeY,
                          freezeRotation, velocity, angularVelocity),
                         (), ())
};

/// A spring that pulls a point of the dynamic Body on the same object towards a point of the world.
class TargetJoint : public Component {
public:
    /// In the object's local space.
    Vec2 anchor;
    /// In world space.
    Vec2 target;
    float maxForce = 1000;
    /// Swings a second.
    float frequency = 5;
    float dampingRatio = 1;

    BOOST_DESCRIBE_CLASS(TargetJoint, (Component), (anchor, target, maxForce, frequency, dampingRatio), (), ())
};

/// A body that flies and spins freely in three dimensions. It has no shape and no weight.
class Body3D : public Component {
public:
    Vec3 velocity;
    /// The axis in world space, as long as the radians turned in a second.
    Vec3 angularVelocity;

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);

    /// Moves on by one physics step; the engine calls it.
    void Advance(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(Body3D, (Component), (velocity, angularVelocity), (), ())
};

} // namespace Ruridid
