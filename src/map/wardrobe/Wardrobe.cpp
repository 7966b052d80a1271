/*
 * Enters the types of the wardrobe, and of the map's way into it, in the Registry it is given. It
 * creates none of them and keeps no state.
 */
#include "map/wardrobe/Wardrobe.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/components/ParticlesTrigger.h"
#include "data/catalogue/CatalogueConfigs.h"
#include "data/hero/HeroSkins.h"
#include "data/user/UserProgress.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Registry.h"
#include "engine/text/Text.h"
#include "kit/TapRelay.h"
#include "map/tutorial/UIGameFlowHintDialog.h"
#include "map/wardrobe/UIWardrobeButton.h"
#include "map/wardrobe/WardrobeDialogs.h"
#include "map/wardrobe/WardrobeFirstRunScenario.h"
#include "map/wardrobe/WardrobeMenu.h"
#include "map/wardrobe/WardrobeScenario.h"
#include "minigames/framework/hints/VirtualFingerController.h"
#include "shell/audio/TovuAudio.h"
#include "shell/audio/TovuAudioSource.h"
#include "shell/dialogs/OkCancelAudioDialog.h"
#include "shell/events/EventBus.h"
#include "shell/scenes/ScenesSwitcher.h"

namespace Ruridid {

void RegisterWardrobe(Registry& registry) {
    registry.Add<UIWardrobeButton, GameMapHero>();
    // WardrobeFirstRunScenario sends its tap hints over the event bus and WardrobeHintController
    // listens for them there, so the two work together without a reference to each other.
    registry.Add<WardrobeScenario, WardrobeScenarioRunner, WardrobeCharacter, WardrobeCharacterRug, LeaveWardrobeButton,
                 WardrobeFirstRunScenario, WardrobeHintController>();
    registry.Add<WardrobeMenu, WardrobeMenuInitializer, WardrobeMenuArrow, WardrobeSlotPosition, WardrobeStarsSlot,
                 WardrobeExtraSlot, WardrobeMenuSlotShelvesView, WardrobeSlotAnimator, WardrobeOwnagePanelAnimator,
                 WardrobeSlotTween>();
    registry.Add<WardrobeDialogsController, WardrobeDialogsInstaller, WardrobeStarsDialog>();
    // These four go in under a name given as text, here the same as the type's. Renaming a type
    // does not change its string, so the two have to be kept in step by hand.
    registry.AddAs<WardrobeStarsSlotFactory>("WardrobeStarsSlotFactory");
    registry.AddAs<WardrobeExtraSlotFactory>("WardrobeExtraSlotFactory");
    registry.AddAs<WardrobeRunConfig>("WardrobeRunConfig");
    registry.AddAs<WardrobeScenarioTestRunner>("WardrobeScenarioTestRunner");
}

} // namespace Ruridid
