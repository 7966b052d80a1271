/*
 * Adds the milkshake game's component types to the registry in one call, from the scenario and its
 * animators to the customers, the cocktails and the word show.
 */
#include "minigames/dragreading/milkshake/Milkshake.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/StateIndexAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "kit/text/TextHighlight.h"
#include "minigames/dragreading/milkshake/Customers.h"
#include "minigames/dragreading/milkshake/MilkshakeScenario.h"
#include "minigames/dragreading/milkshake/ScreenEdgeAlign.h"
#include "minigames/dragreading/milkshake/WordShow.h"
#include "minigames/framework/answers/AnswersDragDropController.h"
#include "minigames/framework/answers/AnswersDragDropRoundScenario.h"
#include "minigames/framework/speaker/TaskSpeaker.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

void RegisterMilkshake(Registry& registry) {
    using namespace Minigames::Milkshake;
    // A new component class of this game has to be added to this list to be registered here.
    // CocktailSpritePair is absent because it is a plain struct, held by value inside
    // CocktailChooseController, and not a component.
    registry.Add<MilkshakeScenario, MilkshakeRoundAnimator, MilkshakeMixerAnimator, WordShowController, WordShowDialog,
                 CustomerController, CustomerView, CocktailChooseController, CocktailChooseDialog, CocktailView,
                 ScreenEdgeAlign>();
}

} // namespace Ruridid
