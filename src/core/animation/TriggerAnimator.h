#pragma once

#include "core/async/Promise.h"
#include "engine/animation/Animator.h"

namespace Ruridid {

/// Fires a one-shot animation through a trigger of the animator on its object.
class TriggerAnimator : public Component {
public:
    Animator& GetAnimator() const { return Object().Get<Animator>(); }

    void Run();
    /// Completes when the animation's state has been entered and left.
    Promise<> RunAsync();

private:
    void Validate() override;

    std::string _trigger = "Run";
    std::string _stateName = "Run";

    BOOST_DESCRIBE_CLASS(TriggerAnimator, (Component), (Run), (), (_trigger, _stateName))
};

} // namespace Ruridid
