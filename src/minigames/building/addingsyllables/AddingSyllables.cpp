/*
 * Adds the component types of the syllable-building game to a registry in a single call. They
 * cover the scenario, the configurator and factories that set up a run, the house, the vehicles
 * and the row of built syllables, the listeners that add sound and wind, and the parts of the
 * choosing stage.
 */
#include "minigames/building/addingsyllables/AddingSyllables.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/UiAwaiting.h"
#include "data/content/Content.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "kit/motions/MotionResolver.h"
#include "minigames/building/addingsyllables/AddingSyllablesScenario.h"
#include "minigames/building/addingsyllables/AddingSyllablesViews.h"
#include "minigames/building/addingsyllables/ChooseSyllable.h"
#include "minigames/framework/hints/VirtualFingerController.h"
#include "minigames/framework/speaker/TaskSpeaker.h"
#include "shell/assets/AssetBundleConfig.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

void RegisterAddingSyllables(Registry& registry) {
    using namespace Minigames::AddingSyllables;
    // The list is kept by hand: a new component of this game is registered by this call once its
    // type is named here.
    registry.Add<AddingSyllablesScenario, AddingSyllablesFactoriesConfigurator, LocationsFactory,
                 HouseControllerFactory, VehiclesControllerFactory, HouseController, VehiclesController,
                 SyllablesHistoryController, SyllablesHistoryButtonController, AddingSyllablesAudio, WindblowEffects,
                 ChooseSyllableScenario, Choicer, SoundButton, DarkPlate>();
}

} // namespace Ruridid
