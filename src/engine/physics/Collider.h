#pragma once

#include "engine/physics/Outline.h"
#include "engine/scene/Component.h"

namespace Ruridid {

class Body;

/// A flat shape that follows its object: what the pointer can hit, what touches other colliders and what a Body bumps
/// with. Every question is answered from the object's transform as it is at that moment. Lengths are in local units.
class Collider : public Component {
public:
    Vec2 offset;
    /// A trigger only reports what it touches; bodies pass through it.
    bool isTrigger = false;
    /// When false, the pointer passes through it.
    bool catchesPointer = true;
    float friction = 0.4f;
    float bounciness = 0;

    /// The Body on this object or on its nearest ancestor that has one; null when there is none.
    Body* GetBody() const;
    /// Whether a ColliderHold above it keeps it out of the world.
    bool IsHeld() const { return _holds > 0; }

    /// Empty while the object is scaled to nothing.
    Outline WorldOutline() const;
    Bounds WorldBounds() const;
    bool Contains(Vec2 worldPoint) const { return WorldOutline().Contains(worldPoint); }
    bool Overlaps(const Collider& other) const { return WorldOutline().Overlaps(other.WorldOutline()); }
    Vec2 ClosestPoint(Vec2 worldPoint) const { return WorldOutline().ClosestPoint(worldPoint); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The shape around the offset, once the object's `scale` (never negative) has been applied to it.
    virtual Outline ScaledOutline(Vec2 scale) const = 0;

private:
    friend class ColliderHold;

    /// How many enabled holds take it.
    int _holds = 0;

    BOOST_DESCRIBE_CLASS(Collider, (Component), (offset, isTrigger, catchesPointer, friction, bounciness), (), ())
};

/// While enabled, keeps every collider on its object and below out of the world, as if each were switched off: the
/// pointer passes through them to what lies beneath, queries and drops miss them, their touches end and bodies do not
/// bump into them. Their own switches stay as they are, so the code that turns them on and off is not disturbed and
/// they come back as that code left them. A collider enabled below it while it holds is held too.
class ColliderHold : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider;

    void Take(Collider& collider);

    std::vector<Ref<Collider>> _held;

    BOOST_DESCRIBE_CLASS(ColliderHold, (Component), (), (), ())
};

class BoxCollider : public Collider {
public:
    /// Left at zero, the box is that of whatever the object itself draws.
    Vec2 size;

private:
    void Validate() override;
    Outline ScaledOutline(Vec2 scale) const override;

    BOOST_DESCRIBE_CLASS(BoxCollider, (Collider), (size), (), ())
};

/// Stays round: the larger of the object's two scales applies.
class CircleCollider : public Collider {
public:
    float radius = 0.5f;

private:
    Outline ScaledOutline(Vec2 scale) const override;

    BOOST_DESCRIBE_CLASS(CircleCollider, (Collider), (radius), (), ())
};

/// A box whose two shorter sides are half circles.
class CapsuleCollider : public Collider {
public:
    Vec2 size{1, 2};

private:
    Outline ScaledOutline(Vec2 scale) const override;

    BOOST_DESCRIBE_CLASS(CapsuleCollider, (Collider), (size), (), ())
};

/// Any polygon, concave or in several pieces.
class PolygonCollider : public Collider {
public:
    std::vector<Vec2> points;
    /// Further pieces. One that lies inside another is a hole, except to a bumping Body.
    std::vector<std::vector<Vec2>> paths;

private:
    Outline ScaledOutline(Vec2 scale) const override;

    BOOST_DESCRIBE_CLASS(PolygonCollider, (Collider), (points, paths), (), ())
};

/// For a component beside a collider, or beside that collider's Body: hears of touches in which either side is a
/// trigger. Calls come after the physics step, but the exit of a collider that is switched off or destroyed comes at
/// once. Neither side needs a Body. A disabled component hears only of exits.
class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

/// The same for touches in which neither side is a trigger.
class ICollisionHandler {
public:
    virtual ~ICollisionHandler() = default;

    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}
};

} // namespace Ruridid
