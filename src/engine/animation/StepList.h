#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <vector>

namespace Ruridid {

class Component;

/// Components that one frame phase calls, in the order in which they joined. They join and leave in constant time,
/// unlike the handlers of an event: a scene that has just loaded wakes hundreds of animators, and puts most of them to
/// sleep again in the same frame. Main thread only.
class StepList {
public:
    using Step = void (*)(Component&);

    /// Adds the component at the end; `place` is where it is kept, for Leave, until it leaves.
    void Join(Component& component, Step step, size_t& place);
    void Leave(size_t place);
    /// Calls each one that was in the list when the call began and has not left since. One that throws is logged and
    /// the others go on.
    void Run();

private:
    struct Member {
        Component* component;
        Lifetime lifetime;
        Step step;
        size_t* place;
    };

    /// Closes the gaps that leaving made.
    void Sweep();

    std::vector<Member> _members;
    bool _gaps = false;
};

/// The lists of the animators and directors of the running app.
struct AnimationSteps {
    AnimationSteps();

    /// In the animators' phase: what plays on.
    StepList steps;
    /// In the late update: animators that may have a state to show that was asked for during the frame.
    StepList lateShows;
};

} // namespace Ruridid
