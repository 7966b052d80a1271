/*
 * Adds the component types of the shopping game to the registry passed in. The scenario, its round
 * content, the board and the item animators are registered together.
 */
#include "minigames/choice/shopping/Shopping.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "minigames/choice/shopping/Board.h"
#include "minigames/choice/shopping/ItemAnimator.h"
#include "minigames/choice/shopping/ShoppingRoundAnswersContent.h"
#include "minigames/choice/shopping/ShoppingScenario.h"
#include "minigames/framework/answers/AnswersDragDropRoundScenario.h"
#include "minigames/framework/units/ContentUnitViews.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

void RegisterShopping(Registry& registry) {
    using namespace Minigames::Shopping;
    // A component type added to this game has to join this list, with its defining header
    // included.
    registry.Add<ShoppingScenario, ShoppingRoundAnswersContent, Board, BoardText, ItemAnimator, ItemSlotAnimator>();
}

} // namespace Ruridid
