#pragma once

#include "core/async/Promise.h"
#include "minigames/framework/MinigameEvents.h"
#include "minigames/framework/dialogs/MiniGameVictoryScreenDialog.h"
#include "minigames/framework/hints/VirtualFingerController.h"

namespace Ruridid {

/// Turns right and wrong answers into stars.
class IMinigameScore {
public:
    virtual ~IMinigameScore() = default;
    virtual void SetScoreVisible(bool value) = 0;
    /// The most stars reached so far.
    virtual int GetStars() = 0;
    /// Starts the score of a game that expects so many right answers.
    virtual void SetQuestionCount(int questionCount) = 0;
    virtual void ReportMistake() = 0;
    virtual void ReportSuccess() = 0;
};

/// Shows how many of a game's rounds are done.
class IMinigameProgress {
public:
    virtual ~IMinigameProgress() = default;
    virtual void SetProgressMax(int maxProgress) = 0;
    virtual void SetProgressValue(int value) = 0;
};

/// The base of every minigame. It owns what all games share, from the run arguments to the closed victory dialog, and
/// leaves the playing to OnRunScenario.
class MinigameScenario : public Component {
public:
    void Init(RunMinigameArgs runArgs);
    Promise<> LoadAsync();
    /// Completes when the child has closed the victory dialog.
    Promise<MinigameCompleteResult> RunScenario();

protected:
    virtual void OnInit() {}
    /// Awaited behind the loading screen, while time stands still.
    virtual Promise<> OnLoad() { return {}; }
    virtual Promise<> OnRunScenario() = 0;
    /// By default it follows the score's stars, and is High in a scene without a score.
    virtual MinigameCompleteQuality GetQuality();

    Inject<EventBus> eventBus{MiniGameEventBusBindings::minigameEventBus};
    Inject<VirtualFingerController> virtualFinger;
    Inject<MiniGameVictoryScreenDialog> victoryScreenDialog;
    Inject<IMinigameProgress> progress{Need::Optional};
    Inject<IMinigameScore> score{Need::Optional};
    RunMinigameArgs args;

private:
    bool _forceHideScore = false;
    Inject<FinalFxAnimator> _finalFx{Need::Optional};

    BOOST_DESCRIBE_CLASS(MinigameScenario, (Component), (),
                         (eventBus, virtualFinger, victoryScreenDialog, progress, score), (_forceHideScore, _finalFx))
};

} // namespace Ruridid
