/*
 * Moves the lesson panel to a neighbour or to a lesson found by id. The public methods settle the
 * index and meet in SlideTo, which changes the selection and the title at once. Transition then
 * waits for the panel to leave, fills it and brings it back.
 */
#include "map/lessons/CurrentTrainerSwitcher.h"

#include "core/animation/AnimatorExtension.h"
#include "core/async/PromiseExtension.h"
#include "engine/ui/Button.h"
#include "map/MapEvents.h"
#include "map/lessons/UISelectedTrainerController.h"
#include "shell/events/EventBus.h"

namespace Ruridid {

void CurrentTrainerSwitcherAnimator::Validate() {
    // Start waits for these two states by name, so the animator must have them.
    Object().Get<Animator>().RequireState(_leftStartStateName);
    Object().Get<Animator>().RequireState(_rightStartStateName);
}

Promise<> CurrentTrainerSwitcherAnimator::Start(const std::string& trigger, const std::string& state) {
    Trigger(trigger);
    return WaitStateFinishAsync(Object().Get<Animator>(), state, 0);
}

void CurrentTrainerSwitcherAnimator::Trigger(const std::string& trigger) {
    auto& animator = Object().Get<Animator>();
    for (const std::string* pending :
         {&_leftStartTriggerName, &_leftFinishTriggerName, &_rightStartTriggerName, &_rightFinishTriggerName})
        animator.ResetTrigger(*pending);
    animator.SetTrigger(trigger);
}

void CurrentTrainerSwitcher::OnCreate() {
    _left->click += Bind(this, &CurrentTrainerSwitcher::SwitchPrev);
    _right->click += Bind(this, &CurrentTrainerSwitcher::SwitchNext);
}

void CurrentTrainerSwitcher::Switch(std::string_view trainerOrGameId) {
    const int index = _runtimeTrainers->FindTrainerIndex(trainerOrGameId);
    if (index >= 0 && index != _runtimeTrainers->SelectedTrainerIndex())
        SlideTo(index);
}

void CurrentTrainerSwitcher::SwitchNext() {
    if (_runtimeTrainers->CanSelectNext())
        SlideTo(_runtimeTrainers->SelectedTrainerIndex() + 1);
}

void CurrentTrainerSwitcher::SwitchPrev() {
    if (_runtimeTrainers->CanSelectPrev())
        SlideTo(_runtimeTrainers->SelectedTrainerIndex() - 1);
}

void CurrentTrainerSwitcher::SlideTo(int index) {
    // Has to be read before the selection changes: going from 2 to 1 is a slide to the left, from
    // 2 to 4 to the right.
    const bool toLeft = index < _runtimeTrainers->SelectedTrainerIndex();
    // An earlier slide may still be waiting to fill the panel, so the views are first brought up
    // to the lesson being left.
    _selectedTrainer->SetViews(*_runtimeTrainers->SelectedTrainer());
    _runtimeTrainers->SelectIndex(index);
    _selectedTrainer->SetTitle(*_runtimeTrainers->SelectedTrainer());
    RunPromise(Object(), Bind(this, &CurrentTrainerSwitcher::Transition), toLeft);
    _eventBus->Send(UITrainerSwitchBusEvent());
}

Promise<> CurrentTrainerSwitcher::Transition(bool toLeft) {
    co_await (toLeft ? _animator->LeftStart() : _animator->RightStart());
    // The selection is read after the wait, so quick taps from 1 to 2 to 3 make both transitions
    // fill in lesson 3.
    _selectedTrainer->SetViews(*_runtimeTrainers->SelectedTrainer());
    if (toLeft)
        _animator->LeftFinish();
    else
        _animator->RightFinish();
}

} // namespace Ruridid
