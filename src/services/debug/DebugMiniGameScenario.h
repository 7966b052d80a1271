#pragma once

#include "engine/scene/Container.h"
#include "minigames/framework/IDebugMiniGameScenario.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace Ruridid {

class ChooseQualityView;

/// Asks with which quality to end the game. Cancelled, it gives None.
class DebugMiniGameFinishDialog : public DialogBehaviour<MinigameCompleteQuality> {
    void OnCreate() override;
    void OnShow() override;

    Ref<Button> _finishGame, _cancel;
    Ref<ChooseQualityView> _chooseQualityView;

    BOOST_DESCRIBE_CLASS(DebugMiniGameFinishDialog, (DialogBase), (), (), (_finishGame, _cancel, _chooseQualityView))
};

/// Lets a tester end the running game at once.
class DebugMiniGameScenario : public Component, public IDebugMiniGameScenario {
public:
    // emplace replaces an earlier source, so the finish button serves the promise of the latest
    // call.
    Promise<MinigameCompleteResult> RunScenario() override { return _completionSource.emplace().promise; }

private:
    void OnCreate() override;
    Promise<> AskAsync();

    Ref<Button> _gameFinishButton;
    Ref<DebugMiniGameFinishDialog> _gameFinishDialog;
    // Empty until the first RunScenario. The click handler tests it, so the button may be pressed
    // at any time.
    std::optional<PromiseCompletionSource<MinigameCompleteResult>> _completionSource;

    BOOST_DESCRIBE_CLASS(DebugMiniGameScenario, (Component), (), (), (_gameFinishButton, _gameFinishDialog))
};

class DebugMiniGameScenarioInstaller : public Installer {
    void InstallBindings(Container& container) override;

    Ref<DebugMiniGameScenario> _debugMiniGameScenario;

    BOOST_DESCRIBE_CLASS(DebugMiniGameScenarioInstaller, (Installer), (), (), (_debugMiniGameScenario))
};

void RegisterDebugMiniGame(Registry& registry);

} // namespace Ruridid
