/*
 * Puts the map's types into a registry with a single call. It first passes the registry through
 * the registration functions of the separate areas, then adds the types that are left over for
 * visibility, idle audio and launching.
 */
#include "map/Map.h"

#include "data/catalogue/RewardsOrder.h"
#include "data/user/UserProgress.h"
#include "engine/render/Camera.h"
#include "map/MapInstallers.h"
#include "map/audio/IdleAudio.h"
#include "map/audio/MainMenuAudioController.h"
#include "map/freeplay/CategoriesUIController.h"
#include "map/launch/MiniGameRunButton.h"
#include "map/launch/RunCheckScenario.h"
#include "map/lessons/GameMessagesController.h"
#include "map/lessons/UITrainersController.h"
#include "map/menu/GameMapNavigation.h"
#include "map/scenario/GameMapScenario.h"
#include "map/stickers/Stickers.h"
#include "map/ui/MapUiHelpers.h"
#include "shell/GameMapNavigationBuilder.h"
#include "shell/InteractionLock.h"
#include "shell/audio/TovuAudio.h"
#include "shell/dialogs/OkCancelAudioDialog.h"
#include "shell/events/EventBus.h"
#include "shell/scenes/ScenesSwitcher.h"

namespace Ruridid {

// The registry is taken by reference, so the helpers and the additions below all fill the same one
// and nothing is returned.
void RegisterMap(Registry& registry) {
    RegisterMapScenario(registry);
    RegisterMapInstallers(registry);
    RegisterMapMenu(registry);
    RegisterMapUi(registry);
    RegisterLessons(registry);
    RegisterFreePlay(registry);
    RegisterStickers(registry);
    // The types from here on are named directly, so a new one of this kind needs both its header
    // above and a place in these lists.
    registry.Add<RectsVisibleManager, RectsBinarySearch, RectVisibleActivation>();
    registry.Add<IdleAudioTimer, IdleAudioTimerLock, IdleAudioPlayer, IdleAudioController, MainMenuAudioController>();
    registry.Add<MiniGameRunButton, GameMessagesController, GamesRunCheckScenario, TrainersRunCheckScenario>();
}

} // namespace Ruridid
