/*
 * Takes one minigame through preparing, loading and playing, which its caller starts in that
 * order; each stage runs the derived game's own hook before it sends its event on the minigame
 * bus.
 */
#include "minigames/framework/MinigameScenario.h"

#include "shell/RunArgs.h"

namespace Ruridid {

void MinigameScenario::Init(RunMinigameArgs runArgs) {
    args = std::move(runArgs);
    OnInit();
    const bool isLesson = args.GetRunMode() == MinigameMode::Trainer;
    if (score)
        score->SetScoreVisible(isLesson && !_forceHideScore);
    victoryScreenDialog->SetStarsActive(isLesson);
    eventBus->Send(InitMinigameArgs{args});
}

Promise<> MinigameScenario::LoadAsync() {
    co_await OnLoad();
    eventBus->Send(LoadMinigameArgs{args});
}

Promise<MinigameCompleteResult> MinigameScenario::RunScenario() {
    co_await OnRunScenario();
    // Graded once, after play has ended, so the event, the dialog and the caller all get the same
    // quality.
    const MinigameCompleteResult result(GetQuality());
    eventBus->Send(CompleteMinigameArgs{result});
    if (_finalFx)
        co_await _finalFx->PlayAsync();
    co_await victoryScreenDialog->ShowDialog(result.GetQuality());
    co_return result;
}

MinigameCompleteQuality MinigameScenario::GetQuality() {
    // Without a score the game counts as three stars and so High; with one, 2 gives Normal, while
    // 0, 1 or an unexpected number gives Low.
    switch (score ? score->GetStars() : 3) {
        case 3: return MinigameCompleteQuality::High;
        case 2: return MinigameCompleteQuality::Normal;
        default: return MinigameCompleteQuality::Low;
    }
}

} // namespace Ruridid
