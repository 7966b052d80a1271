/*
 * Plays the chosen robot's animations and picks that robot at random. Initialize must run before
 * Charge or Run, which use the robot it picks.
 */
#include "minigames/choice/robotcharges/RobotController.h"

#include "core/animation/TriggerAnimator.h"
#include "core/async/Timeline.h"
#include "core/util/Collections.h"

namespace Ruridid::Minigames::RobotCharges {

namespace {

// Both promises complete after this fixed time, whatever the length of the animation.
constexpr float kAnimationSeconds = 1.5f;

} // namespace

Promise<> RobotView::Charge() {
    _chargeAnimator->Run();
    return Timeline::Delay(kAnimationSeconds);
}

Promise<> RobotView::Run() {
    _runAnimator->Run();
    return Timeline::Delay(kAnimationSeconds);
}

void RobotController::Initialize() {
    _current = GetRandom(_robots);
    _current->Object().SetActive(true);
}

} // namespace Ruridid::Minigames::RobotCharges
