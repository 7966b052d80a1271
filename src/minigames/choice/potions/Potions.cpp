/*
 * Registers the component types of the potions game with the registry: the scenario with its shelf
 * and pot, the pages, and the legacy scenario with its own parts. Several included headers define
 * types that the component headers only declare, such as BoolAnimator and TovuAudio.
 */
#include "minigames/choice/potions/Potions.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/components/ParticlesTrigger.h"
#include "data/content/Content.h"
#include "engine/input/Raycaster.h"
#include "engine/physics/Collider.h"
#include "engine/render/DrawScope.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "kit/dragdrop/DragDropPosition.h"
#include "minigames/choice/potions/Pages.h"
#include "minigames/choice/potions/PotionSlots.h"
#include "minigames/choice/potions/PotionsAnswersAnimator.h"
#include "minigames/choice/potions/PotionsDragDropRoundScenario.h"
#include "minigames/choice/potions/PotionsScenario.h"
#include "minigames/choice/potions/PotionsScenarioLegacy.h"
#include "minigames/framework/speaker/TaskSpeaker.h"
#include "minigames/framework/units/ContentUnitViews.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

void RegisterPotions(Registry& registry) {
    using namespace Minigames::Potions;
    // PotionsRoundAnswersContent is listed beside the scenario because it is a component too, with
    // its round counts as described fields.
    registry.Add<PotionsScenario, PotionsRoundAnswersContent, PotionsDragDropRoundScenario, PotionsAnswersAnimator,
                 PotionSlotsController, PotionSlot, Potion, PotionTween, Pot>();
    registry.Add<PotionsAnswersDragDropController, PotionsReceiverCheck, PageTween, PageSounds, PageSlotAnimator,
                 PageOnCancelReceiver>();
    // The legacy scenario brings its own potion and word components and shares no type with the
    // two lists above.
    registry.Add<PotionsScenarioLegacy, PotionControllerLegacy, PotionRootLegacy, PotionView, WordsController,
                 WordsPage, WordView, RandomSprite>();
}

} // namespace Ruridid
