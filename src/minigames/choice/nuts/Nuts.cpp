/*
 * Registers the nuts game's component types with the given registry in one call.
 */
#include "minigames/choice/nuts/Nuts.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "engine/render/DrawScope.h"
#include "engine/render/Sprite.h"
#include "minigames/choice/nuts/Basket.h"
#include "minigames/choice/nuts/NutsAnswersAnimator.h"
#include "minigames/choice/nuts/NutsScenario.h"
#include "minigames/framework/answers/AnswersDragDropRoundScenario.h"
#include "minigames/framework/queue/ContentQueues.h"
#include "minigames/framework/units/ContentUnitChildViews.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

void RegisterNuts(Registry& registry) {
    using namespace Minigames::Nuts;
    // Types such as BoolAnimator and Sprite, which the game's headers only forward declare, are
    // included in full above, because Add is instantiated here over classes that hold them.
    registry.Add<NutsScenario, NutsAnswersContent, NutsAnswersAnimator, NutSlotAnimator, SquirrelAnimator,
                 BasketAnimator, BasketAnimationHandler, BasketNutAnchor, NutsPlaces, NutPlace, NutsCatchPlace>();
}

} // namespace Ruridid
