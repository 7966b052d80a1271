/*
 * Registers the minigame's classes with the engine's registry in a single call, from the scenario
 * and its installer to the snake, the food and the scroll listeners.
 */
#include "minigames/building/radizaziza/Radizaziza.h"

#include "core/animation/BoolAnimator.h"
#include "data/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawScope.h"
#include "engine/text/Text.h"
#include "minigames/building/radizaziza/FoodField.h"
#include "minigames/building/radizaziza/RadizazizaScenario.h"
#include "minigames/building/radizaziza/SnakeBody.h"
#include "minigames/building/radizaziza/SnakeSteering.h"
#include "minigames/framework/speaker/TaskSpeaker.h"

namespace Ruridid {

void RegisterRadizaziza(Registry& registry) {
    using namespace Minigames::Radizaziza;
    // The list names concrete classes only; an interface such as IScrollListener is left out. The
    // using directive above stays inside the function, which keeps the minigame's names out of the
    // Ruridid namespace.
    registry.Add<RadizazizaScenario, SnakeInstaller, UISnakeTaskTextController, UISnakeTaskTextVew,
                 SnakeInputController, RadizazizaScrollInputListener, RadizazizaScrollController, SnakeLookAt,
                 SnakeDirection, SnakeController, SnakeEatSensor, SnakeMouthSensor, SnakeAnimator, SnakeTrail,
                 SnakeSegment, SnakeSegmentFactory, SnakeMove, FoodContent, FoodController, FoodCollider, FoodAnimator,
                 FoodScroll, FoodScrollItem, FoodScrollListener, CameraScroll, SpriteScroll>();
}

} // namespace Ruridid
