#pragma once

#include "core/async/Promise.h"
#include "core/util/SceneField.h"
#include "engine/scene/Component.h"
#include "shell/RunArgs.h"
#include "shell/RunGameMapArgs.h"

namespace Ruridid {

class ScenesLoader;
class TovuAudio;

/// The game's one way to change scene. Each call returns at once, and cancels the switch under way.
/// A scene that cannot be opened leads to the map; if the map cannot, the app ends.
class ScenesSwitcher : public Component {
public:
    void LoadGameMap(RunGameMapArgs args);
    /// Reads the map and builds its objects ahead, while the current scene goes on, for the next LoadGameMap to take.
    void PrepareGameMap();
    void LoadMiniGame(const std::string& scene, RunMinigameArgs args);
    void LoadStory(const std::string& scene, RunStoryArgs args);
    void LoadStickers(const std::string& scene, StickerBookRunArgs args);
    void LoadWardrobe(const std::string& scene, WardrobeRunArgs args);
    /// Reloads the map after half a second of unscaled time.
    Promise<> LoadGameMapWithCrutch();
    /// The scene that stands in for an unfinished game.
    const std::string& EmptyGameScene() const { return _emptyGame; }

private:
    void OnCreate() override;
    void OnSwitchFailed(const std::string& scene);

    Ref<ScenesLoader> _scenesLoader;
    SceneField _gameMap, _emptyGame{"placeholder"};
    Inject<TovuAudio> _tovuAudio;

    BOOST_DESCRIBE_CLASS(ScenesSwitcher, (Component), (), (), (_scenesLoader, _gameMap, _emptyGame, _tovuAudio))
};

} // namespace Ruridid
