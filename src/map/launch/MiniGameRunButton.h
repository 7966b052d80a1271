#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Component.h"
#include "shell/RunArgs.h"

namespace Ruridid {

class Button;
class GameProgress;
struct MinigameData;
class OkCancelAudioDialog;
class ScenesSwitcher;
class UserProgressConfig;

RunMinigameArgs MakeRunArgs(const MinigameData& game, ContentIndex contentIndex, MinigameMode runMode);

/// Starts a game from the map, once. A free-play game that has no more stars to give asks first.
class MiniGameRunButton : public Component {
public:
    void SetMinigame(const MinigameData& gameData, const GameProgress& gameProgress);
    Button& GetButton() const { return *_runButton; }

    /// Completes when the load has been requested, or when the child declines.
    Promise<> RunGameAsync();

private:
    void OnCreate() override;
    void OnClick();

    Ref<Button> _runButton;
    Inject<ScenesSwitcher> _scenesSwitcher;
    Inject<UserProgressConfig> _userProgress;
    Inject<OkCancelAudioDialog> _starsLimitDialog{"StarsLimit"};
    const MinigameData* _gameData = nullptr;
    const GameProgress* _gameProgress = nullptr;

    BOOST_DESCRIBE_CLASS(MiniGameRunButton, (Component), (), (),
                         (_runButton, _scenesSwitcher, _userProgress, _starsLimitDialog))
};

} // namespace Ruridid
