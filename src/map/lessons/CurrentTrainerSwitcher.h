#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Component.h"

namespace Ruridid {

class Button;
class EventBus;
class RuntimeTrainers;
class UISelectedTrainerController;

/// The slide of the lesson panel, on the animator of its object: a start takes the panel away, and completes when it
/// is gone; a finish brings it back.
class CurrentTrainerSwitcherAnimator : public Component {
public:
    Promise<> LeftStart() { return Start(_leftStartTriggerName, _leftStartStateName); }
    Promise<> RightStart() { return Start(_rightStartTriggerName, _rightStartStateName); }
    void LeftFinish() { Trigger(_leftFinishTriggerName); }
    void RightFinish() { Trigger(_rightFinishTriggerName); }
    void Left() { Trigger(_leftTriggerName); }
    void Right() { Trigger(_rightTriggerName); }

private:
    void Validate() override;
    Promise<> Start(const std::string& trigger, const std::string& state);
    /// Withdraws the triggers not yet taken, so that hasty taps leave only the last slide.
    void Trigger(const std::string& trigger);

    std::string _leftStartTriggerName = "LeftStart", _leftFinishTriggerName = "LeftFinish";
    std::string _leftStartStateName = "LeftStart", _leftTriggerName = "Left";
    std::string _rightStartTriggerName = "RightStart", _rightFinishTriggerName = "RightFinish";
    std::string _rightStartStateName = "RightStart", _rightTriggerName = "Right";

    BOOST_DESCRIBE_CLASS(CurrentTrainerSwitcherAnimator, (Component), (), (),
                         (_leftStartTriggerName, _leftFinishTriggerName, _leftStartStateName, _leftTriggerName,
                          _rightStartTriggerName, _rightFinishTriggerName, _rightStartStateName, _rightTriggerName))
};

/// Slides the panel to another lesson. The title changes at once, the rest in the middle of the slide.
class CurrentTrainerSwitcher : public Component {
public:
    /// Does nothing for an unknown id or the lesson already selected.
    void Switch(std::string_view trainerOrGameId);
    void SwitchNext();
    void SwitchPrev();

private:
    void OnCreate() override;
    void SlideTo(int index);
    Promise<> Transition(bool toLeft);

    Ref<CurrentTrainerSwitcherAnimator> _animator;
    Ref<UISelectedTrainerController> _selectedTrainer;
    Ref<Button> _left, _right;
    Inject<RuntimeTrainers> _runtimeTrainers;
    Inject<EventBus> _eventBus;

    BOOST_DESCRIBE_CLASS(CurrentTrainerSwitcher, (Component), (), (),
                         (_animator, _selectedTrainer, _left, _right, _runtimeTrainers, _eventBus))
};

} // namespace Ruridid
