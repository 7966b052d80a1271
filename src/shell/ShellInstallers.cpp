/*
 * Fills a scene's container with the shell's shared objects. The event bus and the interaction
 * lock are bound as new objects, while the others are existing ones that the installer refers to,
 * so those references must be set before InstallBindings runs.
 */
#include "shell/ShellInstallers.h"

#include "shell/GameMapNavigationBuilder.h"
#include "shell/InteractionLock.h"
#include "shell/audio/AddressableAudioPlaylist.h"
#include "shell/audio/ButtonAudio.h"
#include "shell/events/EventBus.h"
#include "shell/scenes/ScenesSwitcher.h"

namespace Ruridid {

void EventBusInstaller::InstallBindings(Container& container) {
    container.BindNew<EventBus>();
}

void InteractionLockInstaller::InstallBindings(Container& container) {
    container.BindNew<InteractionLock>();
}

void ScenesSwitcherInstaller::InstallBindings(Container& container) {
    container.BindInstance(*_scenesSwitcher);
}

void AudiosConfigInstaller::InstallBindings(Container& container) {
    container.BindInstance(*_buttonAudiosConfig);
}

void AudioPlaylistInstaller::InstallBindings(Container& container) {
    container.BindInstance(*_playlist);
}

// All five builders have the same class, so only the id tells them apart. An injection has to
// spell it exactly as here, where the reward ids begin with "rewards" although the fields begin
// with "reward".
void NavigationBuilderInstaller::InstallBindings(Container& container) {
    container.BindInstance(*_minigamesNavigationBuilder, "minigames");
    container.BindInstance(*_trainerNavigationBuilder, "trainer");
    container.BindInstance(*_rewardStarsNavigationBuilder, "rewardsStars");
    container.BindInstance(*_rewardStickersNavigationBuilder, "rewardsStickers");
    container.BindInstance(*_rewardStoryNavigationBuilder, "rewardsStories");
}

} // namespace Ruridid
