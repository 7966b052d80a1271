#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <span>

namespace Ruridid {

class Body;
class Collider;

/// The Box2D world behind Physics. The components stay the truth: each step reads them anew, follows whatever has been
/// changed or moved by hand, and writes the outcome back.
class Simulation {
public:
    Simulation();
    ~Simulation();

    /// `bodies` are those that can move; colliders that belong to none of them are fixed obstacles.
    void Step(std::span<Body* const> bodies, std::span<Collider* const> colliders, Vec2 gravity, float seconds);
    /// Places the bodies' objects `share` of the way through the last step.
    void Show(float share);
    /// Whether the two bumped or rested on each other in the last step.
    bool Touched(const Collider& a, const Collider& b) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Ruridid
