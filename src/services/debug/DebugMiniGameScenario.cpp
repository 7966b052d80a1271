/*
 * Lets a running mini-game be ended by hand: the finish button asks for a quality, and the answer
 * completes the promise that RunScenario gave out. The installer offers the scenario to the
 * container under its interface.
 */
#include "services/debug/DebugMiniGameScenario.h"

#include "core/async/PromiseExtension.h"
#include "minigames/framework/placeholder/ChooseQualityView.h"

namespace Ruridid {

void DebugMiniGameFinishDialog::OnCreate() {
    _finishGame->click += Bind(this, [this] { Complete(_chooseQualityView->GetQuality()); });
    CompleteOnClick(_cancel, MinigameCompleteQuality::None);
}

void DebugMiniGameFinishDialog::OnShow() {
    _chooseQualityView->SetActive(true);
}

void DebugMiniGameScenario::OnCreate() {
    _gameFinishButton->click += Bind(this, [this] {
        // Until RunScenario has made a source there is nothing to complete, so the click opens no
        // dialog.
        if (_completionSource)
            RunPromise(Object(), Bind(this, &DebugMiniGameScenario::AskAsync));
    });
}

Promise<> DebugMiniGameScenario::AskAsync() {
    const MinigameCompleteQuality quality = co_await _gameFinishDialog->ShowDialog({});
    // None is what the cancel button gives: the source is left alone and the game goes on.
    if (quality != MinigameCompleteQuality::None)
        SafeCompleteAndNull(_completionSource, MinigameCompleteResult(quality));
}

void DebugMiniGameScenarioInstaller::InstallBindings(Container& container) {
    container.BindInstance<IDebugMiniGameScenario>(*_debugMiniGameScenario);
}

void RegisterDebugMiniGame(Registry& registry) {
    registry.Add<DebugMiniGameFinishDialog, DebugMiniGameScenario, DebugMiniGameScenarioInstaller>();
}

} // namespace Ruridid
