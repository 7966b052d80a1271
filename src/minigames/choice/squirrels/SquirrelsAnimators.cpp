/*
 * Switches the squirrels' swinging on and off in answer to events on the minigame bus. One
 * component follows the start and completion of the game, while the other follows the events that
 * the nut animator sends as nuts come and go.
 */
#include "minigames/choice/squirrels/SquirrelsAnimators.h"

#include "core/async/Timeline.h"

namespace Ruridid::Minigames::Squirrels {

namespace {

void SetAll(const std::vector<Ref<BoolAnimator>>& animators, bool value) {
    for (const auto& animator : animators)
        animator->SetValue(value);
}

} // namespace

void SquirrelsAnimator::OnCreate() {
    _eventBus->Subscribe<StartMinigameArgs>(Bind(this, [this] { SetAll(_animators, true); }));
    _eventBus->Subscribe<CompleteMinigameArgs>(Bind(this, [this] { SetAll(_animators, false); }));
}

void SquirrelsFallingUnitSceneAnimator::OnCreate() {
    // The event carries no sender, so the latest one sets all the animators, whichever nut sent
    // it.
    _eventBus->Subscribe<SquirrelsRunAnimatorBusEvent>(
        Bind(this, [this](const SquirrelsRunAnimatorBusEvent& event) { SetAll(_animators, event.swing); }));
    _eventBus->Subscribe<FallingUnitGameFinishedBusEvent>(Bind(this, [this] { SetAll(_animators, false); }));
}

Promise<> SquirrelsNutAnimator::Spawn() {
    co_await Timeline::Delay(_spawnDelay);
    _eventBus->Send(SquirrelsRunAnimatorBusEvent{true});
}

Promise<> SquirrelsNutAnimator::Hide() {
    // Swinging stops before the delay, whereas Spawn waits first and then starts it.
    _eventBus->Send(SquirrelsRunAnimatorBusEvent{false});
    co_await Timeline::Delay(_hideDelay);
}

} // namespace Ruridid::Minigames::Squirrels
