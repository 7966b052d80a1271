/*
 * Registers the word card classes that the earlier chest and shark games share. They live in the
 * ChestLetters namespace, not in one named after this folder, so the using directive is what lets
 * their short names resolve here.
 */
#include "minigames/dragreading/dragword/DragWord.h"

#include "engine/input/Raycaster.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "minigames/dragreading/dragword/ContentWordQueue.h"
#include "minigames/dragreading/dragword/DragWordController.h"
#include "minigames/dragreading/dragword/DragWordFixtureScenario.h"
#include "minigames/dragreading/dragword/DragWordView.h"
#include "minigames/framework/speaker/TaskSpeaker.h"
#include "shell/events/EventBus.h"

namespace Ruridid {

void RegisterDragWord(Registry& registry) {
    using namespace Minigames::ChestLetters;
    registry.Add<DragWordView, DragWordViewFactory, ContentWordQueue, DragWordController, DragWordRoundController,
                 DragWordFixtureScenario>();
}

} // namespace Ruridid
