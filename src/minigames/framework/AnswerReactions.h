#pragma once

#include "engine/animation/Animator.h"
#include "minigames/framework/MinigameEvents.h"

namespace Ruridid {

/// Lets a character follow the game: sets the triggers `Success`, `Mistake` and `Victory` of the animator on its
/// object, those that it has, at each right answer, each wrong one and the end.
class AnswerReactions : public Component {
    void Validate() override { Object().Get<Animator>(); }

    void OnCreate() override {
        React<SuccessArgs>("Success");
        React<MistakeArgs>("Mistake");
        React<CompleteMinigameArgs>("Victory");
    }

    template <class TEvent>
    void React(const char* trigger) {
        if (Object().Get<Animator>().HasParameter(trigger))
            _eventBus->Subscribe<TEvent>(Bind(this, [this, trigger] { Object().Get<Animator>().SetTrigger(trigger); }));
    }

    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};

    BOOST_DESCRIBE_CLASS(AnswerReactions, (Component), (), (), (_eventBus))
};

} // namespace Ruridid
