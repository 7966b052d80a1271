/*
 * Puts the types of both island games, the one built on IslandScenario and the one on
 * IslandScenarioLegacy, into the Registry with a single call.
 */
#include "minigames/dragreading/island/IslandGame.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "engine/render/Sprite.h"
#include "minigames/dragreading/island/Island.h"
#include "minigames/dragreading/island/IslandScenario.h"
#include "minigames/dragreading/island/IslandScenarioLegacy.h"
#include "minigames/dragreading/island/IslandViews.h"
#include "minigames/framework/answers/AnswersDragDropRoundScenario.h"
#include "minigames/framework/dragwords/DragWordController.h"
#include "minigames/framework/speaker/TaskView.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

void RegisterIsland(Registry& registry) {
    using namespace Minigames::Island;
    // The using-directive makes ReceiverAnimationHandler the Island class here; the FeedShark
    // namespace has another of the same name, which this list does not add.
    registry.Add<IslandScenario, Island, IslandTween, Ship, AnimalSpriteDB, AnimalSprite, AnimalIcon,
                 AnimalIconBackground, ReceiverAnimationHandler, PictureOnCancelReceiver, PicturesAnswersAnimator,
                 PictureSlotAnimator, IslandScenarioLegacy, IslandView, IslandAnimation>();
}

} // namespace Ruridid
