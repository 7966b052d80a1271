#pragma once

#include "core/animation/BoolAnimator.h"
#include "minigames/framework/falling/FallingUnitsController.h"
#include "minigames/framework/queue/ContentQueueScenario.h"

namespace Ruridid::Minigames::Squirrels {

/// Starts or stops the squirrels' swings.
struct SquirrelsRunAnimatorBusEvent {
    bool swing = false;
};

/// Keeps the squirrels swinging from the start of the game until it is complete.
class SquirrelsAnimator : public Component {
    void OnCreate() override;

    std::vector<Ref<BoolAnimator>> _animators;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};

    BOOST_DESCRIBE_CLASS(SquirrelsAnimator, (Component), (), (), (_animators, _eventBus))
};

/// In a falling-units game, swings the squirrels as the nuts ask, and stops them at the end.
class SquirrelsFallingUnitSceneAnimator : public Component {
    void OnCreate() override;

    std::vector<Ref<BoolAnimator>> _animators;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};

    BOOST_DESCRIBE_CLASS(SquirrelsFallingUnitSceneAnimator, (Component), (), (), (_animators, _eventBus))
};

/// Asks the squirrels to swing when a nut appears, and to stop when one falls.
class SquirrelsNutAnimator : public FallingUnitSpawnPointAnimator {
public:
    Promise<> Spawn() override;
    Promise<> Hide() override;

private:
    float _spawnDelay = 0.5f, _hideDelay = 0.5f;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};

    BOOST_DESCRIBE_CLASS(SquirrelsNutAnimator, (Component), (), (), (_spawnDelay, _hideDelay, _eventBus))
};

/// An ending with no animation of its own: it takes one frame.
class SquirrelsFinish : public ContentQueueScenarioFinish {
public:
    Promise<> Play(std::vector<IContentUnit*>) override { return Promise<>::Yield(); }

    BOOST_DESCRIBE_CLASS(SquirrelsFinish, (Component), (), (), ())
};

} // namespace Ruridid::Minigames::Squirrels
