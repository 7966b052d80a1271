/*
 * Fills the map scene's container from the references its installers hold, and registers those
 * installer types. One installer has the container construct an object, the course, from the
 * catalogue and the progress; the others bind components that already exist in the scene.
 */
#include "map/MapInstallers.h"

#include "data/catalogue/CatalogueConfigs.h"
#include "data/user/UserProgress.h"
#include "map/lessons/CurrentTrainer.h"
#include "map/lessons/UISelectedTrainerController.h"
#include "map/menu/GameMapNavigation.h"
#include "map/menu/UIMenuScroll.h"
#include "map/visibility/RectsVisibleManager.h"
#include "shell/dialogs/OkCancelAudioDialog.h"

namespace Ruridid {

void UIMenuScrollInstaller::InstallBindings(Container& container) {
    container.BindInstance(*_minigames, "minigames");
}

void RuntimeTrainersInstaller::InstallBindings(Container& container) {
    container.BindNew<RuntimeTrainers>(*_gamesDataConfig, *_progress);
}

// The four dialogs share one type, so the name is what tells their bindings apart.
void UIDialogsInstaller::InstallBindings(Container& container) {
    container.BindInstance(*_starsLimitDialog, "StarsLimit");
    container.BindInstance(*_successDialog, "SuccessMessage");
    container.BindInstance(*_failDialog, "FailMessage");
    container.BindInstance(*_sadDialog, "SadDialog");
}

void RegisterMapInstallers(Registry& registry) {
    registry.Add<UIMenuScrollInstaller, RuntimeTrainersInstaller, UIDialogsInstaller>();
    // These four types are aliases of one template and have no class name of their own, so each is
    // registered under an explicit one.
    registry.AddAs<GameMapNavigationInstaller>("GameMapNavigationInstaller");
    registry.AddAs<RectsVisibleManagerInstaller>("RectsVisibleManagerInstaller");
    registry.AddAs<CurrentTrainerTimerInstaller>("CurrentTrainerTimerInstaller");
    registry.AddAs<UISelectedTrainerInstaller>("UISelectedTrainerInstaller");
}

} // namespace Ruridid
