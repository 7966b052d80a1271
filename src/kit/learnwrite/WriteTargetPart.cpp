/*
 * Finishes a single stroke, by hand or by itself. The model raises `onFinish` at an amount of 1,
 * and the presenter answers by unhooking itself and resolving `complete`. If the thumb is let go
 * or refused far enough along, SplineSliderAutoComplete triggers an animation whose
 * `_animatorAmount` carries the slider the rest of the way.
 */
#include "kit/learnwrite/WriteTargetPart.h"

#include "engine/animation/Animator.h"
#include "engine/render/DrawScope.h"

namespace Ruridid {

void WriteTargetPartAnimator::Validate() {
    ShowAnimator::Validate();
    GetAnimator().RequireState(_finishState);
}

void WriteTargetPartAnimator::AutoComplete() {
    GetAnimator().SetTrigger(_autoComplete);
}

void WriteTargetPartModel::SetAmount(float amount) {
    _amount = amount;
    CheckOnFinish();
}

void WriteTargetPartModel::CheckOnFinish() const {
    if (_amount >= 1)
        onFinish();
}

WriteTargetPartPresenter::WriteTargetPartPresenter(WriteTargetPartView& view)
    : view(view), animator(view.Object().Get<WriteTargetPartAnimator>()) {
    model.onFinish += Bind(this, &WriteTargetPartPresenter::Finish);
}

void WriteTargetPartPresenter::SetSlider(SplineSlider& slider) {
    _slider = slider;
    slider.onUpdateAmount += Bind(this, &WriteTargetPartPresenter::UpdateAmountHandler);
}

void WriteTargetPartPresenter::Finish() {
    if (_slider)
        _slider->onUpdateAmount -= Bind(this, &WriteTargetPartPresenter::UpdateAmountHandler);
    // The model raises `onFinish` for every amount of 1 or more, so unhooking keeps the result
    // from being set twice.
    model.onFinish -= Bind(this, &WriteTargetPartPresenter::Finish);
    complete.SetResult();
}

WriteTargetPartPresenter& WriteTargetPartView::GetPresenter() {
    if (!_presenter)
        _presenter.emplace(*this).SetSlider(Object().Get<SplineSlider>());
    return *_presenter;
}

void SplineSliderAutoComplete::OnCreate() {
    _slider->onUpdateAmount += Bind(this, &SplineSliderAutoComplete::UpdateAmountHandler);
    _thumb->dragEnd += Bind(this, &SplineSliderAutoComplete::TryComplete);
    _thumb->resetDrag += Bind(this, &SplineSliderAutoComplete::TryComplete);
    _spline->CopyToWorld(_splineGeometry);
}

void SplineSliderAutoComplete::TryComplete() {
    // A stroke that has been finished once is done with: a late let-go must not start it over from where it was.
    if (_amount >= 1 || _amount < _autoCompleteCondition || _completed)
        return;
    // The first start is kept, since ResetDrag in OnLateUpdate leads back here while the stroke is
    // filling.
    _startAmount = _startAmount.value_or(_amount);
    _animator->AutoComplete();
}

void SplineSliderAutoComplete::OnLateUpdate() {
    if (!_startAmount)
        return;
    // From a start of 0.8, an animator amount of 0.5 gives 0.9. At 1 the result is exactly 1,
    // which ends the run below.
    const float amount = std::lerp(*_startAmount, 1.f, _animatorAmount);
    _slider->UpdateAmount(amount);
    _thumb->SetPosition(_splineGeometry.GetPointInfo(amount).position, true);
    // Takes the thumb from the finger each frame, so a drag cannot compete with the animation.
    _thumb->ResetDrag();
    if (amount >= 1)
        _startAmount.reset();
}

void SortGroupTrigger::OnEnable() {
    Object().Get<SortingGroup>().order = _enabledOrder;
}

void SortGroupTrigger::OnDisable() {
    // The group may be absent by now, and then there is no order to put back.
    if (auto* group = Object().Find<SortingGroup>())
        group->order = _disableOrder;
}

} // namespace Ruridid
