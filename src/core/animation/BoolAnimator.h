#pragma once

#include "core/async/Promise.h"
#include "engine/animation/Animator.h"

namespace Ruridid {

/// Shows and hides a view through a bool parameter of the animator on its object.
class BoolAnimator : public Component {
public:
    Animator& GetAnimator() const { return Object().Get<Animator>(); }
    bool BoolValue() const { return GetAnimator().GetBool(_boolParameter); }

    /// The animator gets to the state in its own time.
    void SetValue(bool value);
    /// Completes once the state for the value is current.
    Promise<> SetValueAsync(bool value);
    /// Jumps to the state for the value.
    void SetValueImmediately(bool value);

private:
    void Validate() override;

    std::string _boolParameter = "Visible";
    std::string _trueState = "Visible";
    std::string _falseState = "Hidden";

    BOOST_DESCRIBE_CLASS(BoolAnimator, (Component), (SetValue), (), (_boolParameter, _trueState, _falseState))
};

/// Makes the BoolAnimator on its object follow its own enabled state.
class BoolAnimatorTrigger : public Component {
public:
    void SetValue(bool value);

private:
    void Validate() override { Object().Get<BoolAnimator>(); }
    void OnEnable() override { SetValue(true); }
    void OnDisable() override { SetValue(false); }

    BOOST_DESCRIBE_CLASS(BoolAnimatorTrigger, (Component), (SetValue), (), ())
};

} // namespace Ruridid
