#pragma once

#include "engine/base/Ref.h"
#include "engine/physics/Outline.h"

#include <limits>
#include <memory>

namespace Ruridid {

class Body;
class Body3D;
class Collider;
class Registry;
class Simulation;

struct RayHit {
    Ref<Collider> collider;
    Vec2 point;
    float distance = 0;
};

/// Knows every live collider and body: answers queries, moves the bodies at each physics step and then tells
/// handlers what has begun and ceased to touch.
class Physics : public Tracked {
public:
    Physics();
    ~Physics() override;

    static Physics& Current();

    Vec2 gravity{0, -9.81f};

    /// Every collider that can be found, triggers too, in the order in which they were enabled.
    std::vector<Collider*> Colliders() const;
    std::vector<Collider*> OverlapPoint(Vec2 point) const;
    std::vector<Collider*> Overlap(const Outline& area) const;
    /// Nearest first. A zero direction finds the colliders at the origin.
    std::vector<RayHit> Raycast(Vec2 origin, Vec2 direction,
                                float distance = std::numeric_limits<float>::infinity()) const;

private:
    friend class Body;
    friend class Body3D;
    friend class Collider;
    friend class ColliderHold;

    struct Touch {
        Ref<Collider> a, b;
        bool isTrigger = false;

        bool operator==(const Touch& other) const;
    };

    void Add(Collider& collider) { _colliders.push_back(&collider); }
    void Add(Body& body) { _bodies.push_back(&body); }
    void Add(Body3D& body) { _freeBodies.push_back(&body); }
    void Remove(Collider& collider);
    /// Ends at once the touches of colliders that can no longer be found.
    void EndLostTouches();
    void Remove(Body& body) { std::erase(_bodies, &body); }
    void Remove(Body3D& body) { std::erase(_freeBodies, &body); }

    void Step();
    void ShowBetweenSteps();
    std::vector<Touch> FindTouches() const;
    void Begin(const Touch& touch);
    void End(const Touch& touch);

    std::vector<Collider*> _colliders;
    std::vector<Body*> _bodies;
    std::vector<Body3D*> _freeBodies;
    std::vector<Touch> _touches;
    /// The touch whose beginning is being told. Its end waits until both sides have heard.
    Touch _announced;
    /// Exists only while some body can move.
    std::unique_ptr<Simulation> _simulation;
};

void RegisterPhysics(Registry& registry);

} // namespace Ruridid
