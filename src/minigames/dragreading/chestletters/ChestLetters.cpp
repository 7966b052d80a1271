/*
 * Adds the component types of the chest letters minigame to a Registry in one call, gathering them
 * from the game's own headers and creating none of them itself.
 */
#include "minigames/dragreading/chestletters/ChestLetters.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/components/ParticlesTrigger.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/UiRect.h"
#include "kit/dragdrop/DragDropReceivers.h"
#include "minigames/dragreading/chestletters/ChestLettersScenario.h"
#include "minigames/dragreading/chestletters/ChestsLettersScenarioLegacy.h"
#include "minigames/dragreading/chestletters/Locks.h"
#include "minigames/framework/answers/AnswersDragDropController.h"
#include "minigames/framework/answers/AnswersDragDropRoundScenario.h"
#include "minigames/framework/dragwords/DragWordController.h"
#include "minigames/framework/speaker/TaskSpeaker.h"
#include "minigames/framework/units/ContentUnitChildViews.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

void RegisterChestLetters(Registry& registry) {
    using namespace Minigames::ChestLetters;
    // A component added to one of these headers is registered here only once it is named in this
    // list. The Legacy scenario and locks controller are separate types from ChestLettersScenario
    // and LocksController, so both sets are registered side by side.
    registry.Add<ChestLettersScenario, ChestLettersInstaller, LocksController, Lock, LockAnimator, Loupe,
                 TaskSpeakerMovement, Chest, ChestParticles, KeyAnswersAnimator, KeySlotAnimator, KeySlotPositions,
                 ChestsLettersScenarioLegacy, LocksControllerLegacy, LockView, LoupeController, ChestView>();
}

} // namespace Ruridid
