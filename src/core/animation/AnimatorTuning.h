#pragma once

#include "core/util/Range.h"
#include "engine/animation/Animator.h"

namespace Ruridid {

/// Shifts an animator's idle loop, through the parameter that the loop names as its `phase`.
class AnimatorIdleOffset : public Component {
    void OnCreate() override { _animator->SetFloat(_idleCycleOffsetParameter, _idleCycleOffset); }

    Inject<Animator> _animator;
    std::string _idleCycleOffsetParameter = "IdleCycleOffset";
    float _idleCycleOffset = 0;

    BOOST_DESCRIBE_CLASS(AnimatorIdleOffset, (Component), (), (),
                         (_animator, _idleCycleOffsetParameter, _idleCycleOffset))
};

/// The same by a random amount, so that copies of one object fall out of step.
class AnimatorRandomIdleOffset : public Component {
    void OnStart() override { _animator->SetFloat(_idleCycleOffsetParameter, _idleCycleOffset.Random()); }

    Inject<Animator> _animator;
    std::string _idleCycleOffsetParameter = "IdleCycleOffset";
    RangeFloat _idleCycleOffset{0, 1};

    BOOST_DESCRIBE_CLASS(AnimatorRandomIdleOffset, (Component), (), (),
                         (_animator, _idleCycleOffsetParameter, _idleCycleOffset))
};

/// Gives each of several animators a random shift of its own.
class AnimatorsRandomIdleOffset : public Component {
    void OnStart() override {
        for (const Ref<Animator>& animator : _animators)
            animator->SetFloat(_idleCycleOffsetParameter, _idleCycleOffset.Random());
    }

    std::vector<Ref<Animator>> _animators;
    std::string _idleCycleOffsetParameter = "IdleCycleOffset";
    RangeFloat _idleCycleOffset{0, 1};

    BOOST_DESCRIBE_CLASS(AnimatorsRandomIdleOffset, (Component), (), (),
                         (_animators, _idleCycleOffsetParameter, _idleCycleOffset))
};

/// Sets the speed of the animator on its object.
class AnimatorSpeed : public Component {
    void OnCreate() override { Object().Get<Animator>().SetSpeed(_speed); }

    float _speed = 1;

    BOOST_DESCRIBE_CLASS(AnimatorSpeed, (Component), (), (), (_speed))
};

/// Gives the animator on its object a random speed.
class RandomAnimatorSpeed : public Component {
    void OnCreate() override { Object().Get<Animator>().SetSpeed(_speed.Random()); }

    RangeFloat _speed{0.75f, 1.25f};

    BOOST_DESCRIBE_CLASS(RandomAnimatorSpeed, (Component), (), (), (_speed))
};

/// Makes the animator on its object follow its own enabled state.
class AnimatorEnableTrigger : public Component {
public:
    void SetAnimatorEnabled(bool enabled) {
        if (_animator)
            _animator->SetEnabled(enabled);
    }

private:
    void OnCreate() override { _animator = Object().Get<Animator>(); }
    void OnEnable() override { SetAnimatorEnabled(true); }
    void OnDisable() override { SetAnimatorEnabled(false); }

    Ref<Animator> _animator;

    BOOST_DESCRIBE_CLASS(AnimatorEnableTrigger, (Component), (SetAnimatorEnabled), (), ())
};

} // namespace Ruridid
