/*
 * Registers the word-card types, from the view and its factory to both controllers and the fixture
 * scenario, in a single Add call. The using-directive stays inside the function, which keeps the
 * ChestLetters names out of the rest of Ruridid.
 */
#include "minigames/framework/dragwords/DragWord.h"

#include "engine/input/Raycaster.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "minigames/framework/dragwords/ContentWordQueue.h"
#include "minigames/framework/dragwords/DragWordController.h"
#include "minigames/framework/dragwords/DragWordFixtureScenario.h"
#include "minigames/framework/dragwords/DragWordView.h"
#include "minigames/framework/speaker/TaskSpeaker.h"
#include "shell/events/EventBus.h"

namespace Ruridid {

void RegisterDragWord(Registry& registry) {
    using namespace Minigames::ChestLetters;
    registry.Add<DragWordView, DragWordViewFactory, ContentWordQueue, DragWordController, DragWordRoundController,
                 DragWordFixtureScenario>();
}

} // namespace Ruridid
