#pragma once

#include "engine/animation/Animator.h"

namespace Ruridid {

struct StateIndexChangedArgs {
    int stateIndex = 0;
};

/// Switches between numbered looks through an integer parameter of the animator on its object.
class StateIndexAnimator : public Component {
public:
    Animator& GetAnimator() const { return Object().Get<Animator>(); }

    int GetStateIndex() const { return GetAnimator().GetInteger(_stateIndexParam); }
    void SetStateIndex(int stateIndex);
    /// Also jumps to the named state, even when the index stays the same.
    void SetStateImmediately(int stateIndex, std::string_view stateName);

    /// Raised inside a setter that changed the index.
    Event<StateIndexAnimator&, StateIndexChangedArgs> stateIndexChanged;

private:
    void Validate() override { GetAnimator().RequireParameter(_stateIndexParam); }
    void Set(int stateIndex, std::optional<std::string_view> stateName);

    std::string _stateIndexParam = "StateIndex";

    BOOST_DESCRIBE_CLASS(StateIndexAnimator, (Component), (SetStateIndex), (), (_stateIndexParam))
};

} // namespace Ruridid
