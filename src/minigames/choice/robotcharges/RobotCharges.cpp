/*
 * Adds the component types of the robot game to the registry passed in. RobotController.h, for
 * one, only forward declares TriggerAnimator, so the full definition comes from the includes here.
 */
#include "minigames/choice/robotcharges/RobotCharges.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "engine/input/Raycaster.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiRect.h"
#include "minigames/choice/robotcharges/BatteryView.h"
#include "minigames/choice/robotcharges/LetterView.h"
#include "minigames/choice/robotcharges/ReorderLettersScenario.h"
#include "minigames/choice/robotcharges/RobotChargesScenario.h"
#include "minigames/choice/robotcharges/RobotController.h"
#include "minigames/choice/robotcharges/WordPanel.h"
#include "minigames/framework/speaker/TaskSpeaker.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

void RegisterRobotCharges(Registry& registry) {
    using namespace Minigames::RobotCharges;
    // A component type added to this game has to join this list, with the header that defines it
    // included above.
    registry.Add<RobotChargesScenario, ReorderLettersScenario, LetterView, LetterViewsAnimator, LetterSlot, WordPanel,
                 PanelBorder, BatteryView, BatterySlot, RobotController, RobotView>();
}

} // namespace Ruridid
