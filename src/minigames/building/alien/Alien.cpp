/*
 * Hands the component types of the alien game to the registry in a single call, the newer
 * scenario's and the earlier one's alike. It creates no objects and keeps no state. The long
 * include list brings in the full definitions of classes that the alien headers merely forward
 * declare, such as Particles and TaskView.
 */
#include "minigames/building/alien/Alien.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "data/content/Content.h"
#include "engine/input/Raycaster.h"
#include "engine/render/Particles.h"
#include "minigames/building/alien/AlienAnimators.h"
#include "minigames/building/alien/AlienLegacy.h"
#include "minigames/building/alien/BuildsSyllables.h"
#include "minigames/building/alien/ContentUnitSlots.h"
#include "minigames/framework/dragwords/DragWordView.h"
#include "minigames/framework/speaker/TaskSpeaker.h"
#include "minigames/framework/speaker/TaskView.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

void RegisterAlien(Registry& registry) {
    using namespace Minigames::Alien;
    // The template names exact types, so a base in this list does not stand for its derived class:
    // the complete layout animator is named beside the delay animator it extends.
    registry.Add<AlienScenario, BuildsSyllablesByLettersContent, BuildsSyllablesByLettersRoundScenario,
                 BuildsSyllablesByLettersDragDropController, ContentUnitDragDrop, ContentUnitReceiver,
                 ContentUnitDragDropSlot, ContentUnitReceiverSlot, ContentUnitsDragSlotsLayout,
                 ContentUnitsReceiverSlotsLayout, ContentUnitsReceiverSlots, ContentUnitsSlotsDelayLayoutAnimator,
                 ContentUnitsSlotsCompleteLayoutAnimator, ContentUnitDragSlotEatAnimator, AlienAnimator,
                 AlienController, AlienEatTarget, AlienInstaller, AlienScenarioLegacy, AlienStateAnimator,
                 DragGroupController, DragReceiverView, CandyAnimator>();
}

} // namespace Ruridid
