/*
 * Sends the game's destinations to ScenesLoader, where the type of the run arguments, not the
 * scene path, picks the delegate. OnCreate ties in two reactions: audio is cleared in the middle
 * of each switch, and a failed switch falls back to the map.
 */
#include "shell/scenes/ScenesSwitcher.h"

#include "core/async/Timeline.h"
#include "engine/base/Log.h"
#include "engine/scene/App.h"
#include "engine/scene/World.h"
#include "shell/audio/TovuAudio.h"
#include "shell/scenes/ScenesLoader.h"

namespace Ruridid {

void ScenesSwitcher::LoadGameMap(RunGameMapArgs args) {
    _scenesLoader->LoadScene(_gameMap.scenePath, std::move(args));
}

void ScenesSwitcher::PrepareGameMap() {
    // Must name the same scene as LoadGameMap, or the prepared objects would not be the ones it
    // needs.
    World::Current().PrepareScene(_gameMap.scenePath);
}

void ScenesSwitcher::LoadMiniGame(const std::string& scene, RunMinigameArgs args) {
    _scenesLoader->LoadScene(scene, std::move(args));
}

void ScenesSwitcher::LoadStory(const std::string& scene, RunStoryArgs args) {
    _scenesLoader->LoadScene(scene, std::move(args));
}

void ScenesSwitcher::LoadStickers(const std::string& scene, StickerBookRunArgs args) {
    _scenesLoader->LoadScene(scene, std::move(args));
}

void ScenesSwitcher::LoadWardrobe(const std::string& scene, WardrobeRunArgs args) {
    _scenesLoader->LoadScene(scene, std::move(args));
}

Promise<> ScenesSwitcher::LoadGameMapWithCrutch() {
    // Unscaled, so the delay also ends while a switch holds the time scale at 0.
    co_await Timeline::Delay(0.5f, true);
    LoadGameMap({});
}

void ScenesSwitcher::OnCreate() {
    _scenesLoader->StartLoading() += Bind(_tovuAudio.Get(), &TovuAudio::Clear);
    _scenesLoader->switchFailed += Bind(this, &ScenesSwitcher::OnSwitchFailed);
}

void ScenesSwitcher::OnSwitchFailed(const std::string& scene) {
    // The map is the last fallback. Loading it again after its own failure could repeat without
    // end, so that case quits with exit code 1.
    if (scene != _gameMap.scenePath)
        return LoadGameMap({});
    Log::Error("The game map cannot be opened, so the app has to close");
    App::Current().Quit(1);
}

} // namespace Ruridid
