/*
 * Turns a click on a map button into a scene load. SetMinigame supplies the game and its progress,
 * a click runs RunGameAsync, and that asks about the star limit where needed before it hands the
 * switcher a scene and the run arguments.
 */
#include "map/launch/MiniGameRunButton.h"

#include "core/async/PromiseExtension.h"
#include "data/catalogue/GamesData.h"
#include "data/user/UserProgress.h"
#include "shell/dialogs/OkCancelAudioDialog.h"
#include "shell/scenes/ScenesSwitcher.h"

namespace Ruridid {

RunMinigameArgs MakeRunArgs(const MinigameData& game, ContentIndex contentIndex, MinigameMode runMode) {
    return {game.id, game.minigame, game.database, game.GetLettersValues(), std::move(contentIndex),
            runMode, game.mode};
}

void MiniGameRunButton::OnCreate() {
    _runButton->click += Bind(this, &MiniGameRunButton::OnClick);
}

// Keeps addresses, not copies, so both objects must live as long as the button may use them.
void MiniGameRunButton::SetMinigame(const MinigameData& gameData, const GameProgress& gameProgress) {
    _gameData = &gameData;
    _gameProgress = &gameProgress;
}

void MiniGameRunButton::OnClick() {
    RunPromise(Object(), Bind(this, &MiniGameRunButton::RunGameAsync));
}

Promise<> MiniGameRunButton::RunGameAsync() {
    if (!_gameData)
        co_return;
    const MinigameData& game = *_gameData;
    const MinigameMode runMode = game.category->mode;
    if (runMode == MinigameMode::Minigame && !_gameProgress->CanIncrementStarsCount(1, game.starsLimit))
        if (co_await _starsLimitDialog->ShowDialog() != DialogResult::Ok)
            co_return;

    // From here on a click can't request a second load. Declining the dialog returns earlier, so
    // the button still works then.
    _runButton->click -= Bind(this, &MiniGameRunButton::OnClick);
    const bool finished = game.devStatus == MinigameData::kDevStatusComplete;
    // A game whose status is not complete gets the empty scene, with the same arguments.
    _scenesSwitcher->LoadMiniGame(
        finished ? game.scene : _scenesSwitcher->EmptyGameScene(),
        MakeRunArgs(game, _userProgress->GetContentIndex(game.contentIndexId).Clone(), runMode));
}

} // namespace Ruridid
