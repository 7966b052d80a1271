#pragma once

#include "engine/animation/Animator.h"
#include "minigames/framework/MinigameEvents.h"

namespace Ruridid {

/// Sets a trigger of the animator beside it at every right answer, and another at every wrong one.
class SuccessMistakeAnimator : public Component {
    void Validate() override {
        Object().Get<Animator>().RequireParameter(_mistakeTrigger);
        Object().Get<Animator>().RequireParameter(_successTrigger);
    }

    void OnCreate() override {
        _eventBus->Subscribe<SuccessArgs>(Bind(this, [this] { Object().Get<Animator>().SetTrigger(_successTrigger); }));
        _eventBus->Subscribe<MistakeArgs>(Bind(this, [this] { Object().Get<Animator>().SetTrigger(_mistakeTrigger); }));
    }

    std::string _mistakeTrigger = "Mistake", _successTrigger = "Success";
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};

    BOOST_DESCRIBE_CLASS(SuccessMistakeAnimator, (Component), (), (), (_mistakeTrigger, _successTrigger, _eventBus))
};

} // namespace Ruridid
