#pragma once

#include "kit/ShowAnimator.h"
#include "kit/learnwrite/SplineSlider.h"

namespace Ruridid {

class WriteTargetPartView;

/// Plays the turn of one stroke.
class WriteTargetPartAnimator : public ShowAnimator {
public:
    Promise<> Finish() { return PlayFlag(_finish, true, _finishState); }
    void AutoComplete();

private:
    void Validate() override;

    std::string _finish = "Finish", _finishState = "Finish", _autoComplete = "AutoComplete";

    BOOST_DESCRIBE_CLASS(WriteTargetPartAnimator, (ShowAnimator), (), (), (_finish, _finishState, _autoComplete))
};

/// How much of a stroke has been traced.
class WriteTargetPartModel {
public:
    void SetAmount(float amount);
    void CheckOnFinish() const;

    Event<> onFinish;

private:
    float _amount = 0;
};

/// Completes a stroke, once, when its slider first reaches the end.
class WriteTargetPartPresenter : public Tracked {
public:
    explicit WriteTargetPartPresenter(WriteTargetPartView& view);

    void SetSlider(SplineSlider& slider);
    void UpdateAmountHandler(float amount) { model.SetAmount(amount); }
    void Finish();

    WriteTargetPartView& view;
    WriteTargetPartModel model;
    Ref<WriteTargetPartAnimator> animator;
    PromiseCompletionSource<> complete;

private:
    Ref<SplineSlider> _slider;
};

/// One stroke of a letter. Its object also has the TovuSpline, the SplineSlider and a WriteTargetPartAnimator.
class WriteTargetPartView : public Component {
public:
    WriteTargetPartPresenter& GetPresenter();

private:
    void OnCreate() override { GetPresenter(); }

    std::optional<WriteTargetPartPresenter> _presenter;

    BOOST_DESCRIBE_CLASS(WriteTargetPartView, (Component), (), (), ())
};

/// Finishes a stroke that is let go near its end, at the pace of an animation that drives `_animatorAmount` from 0 to
/// 1. It sets that animation's trigger every frame until then, so the state must not restart on it.
class SplineSliderAutoComplete : public Component {
public:
    void UpdateAmountHandler(float amount) {
        _amount = amount;
        _completed |= amount >= 1;
    }
    void TryComplete();

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    float _autoCompleteCondition = 0.8f;
    Ref<TovuSpline> _spline;
    Ref<SplineSlider> _slider;
    Ref<SplineSliderThumb> _thumb;
    Ref<WriteTargetPartAnimator> _animator;
    float _animatorAmount = 0;

    float _amount = 0;
    /// Set while the completion runs, from its beginning until the stroke is full.
    std::optional<float> _startAmount;
    /// Once full, a stroke is never completed again, whatever its amount reads later.
    bool _completed = false;
    TovuSplineGeometry _splineGeometry;

    BOOST_DESCRIBE_CLASS(SplineSliderAutoComplete, (Component), (), (),
                         (_autoCompleteCondition, _spline, _slider, _thumb, _animator, _animatorAmount))
};

/// Gives the SortingGroup of its object one order while it is enabled and another afterwards; for animations to switch.
class SortGroupTrigger : public Component {
    void OnEnable() override;
    void OnDisable() override;

    int _enabledOrder = 5, _disableOrder = 4;

    BOOST_DESCRIBE_CLASS(SortGroupTrigger, (Component), (), (), (_enabledOrder, _disableOrder))
};

} // namespace Ruridid
