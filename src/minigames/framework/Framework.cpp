#include "minigames/framework/Framework.h"

namespace Ruridid {

void RegisterFramework(Registry& registry) {
    RegisterKit(registry);
    registry.Add<MiniGameEventBusInstaller, MinigameScenarioRunner, MinigameLoaderDelegate, MinigameScenarioTestRunner>();
    registry.Add<MinigameScoreController, MinigameScoreInstaller, MinigameStarsFillView, MinigameScoreTextView,
                 MinigameSliderFillColor, MinigameProgressBarView>();
    registry.Add<MinigameCircleProgressView, MinigameProgressTextView, MinigameProgressController,
                 MinigameProgressEventsListener, MinigameProgressInstaller, MinigameProgressSwitcher>();
    registry.Add<MiniGameVictoryScreenDialog, MiniGameVictoryStars, MiniGameContinueButton, VictoryImageRandomizer,
                 FinalFxAnimator, FinalFxAnimatorInstaller, MiniGameUIDialogInstaller, LeaveGameButton>();
    registry.Add<MinigameMusicConfig, MinigameMusicInstaller, MinigameMusic, MiniGameSounds, MinigameSuccessAudio,
                 MinigameMistakeAudio>();
    registry.Add<TaskSpeaker, TaskView, TaskViewInstaller, ContentUnitChildViews, ChooseCorrectLettersScenarioContent>();
    registry.Add<VirtualFingerController, VirtualFingerInstaller, VirtualFingerConverter, VirtualFingerPosition,
                 VirtualFingerPathAmount, TutorialFinger, TutorialFingerInstaller, TutorialBlackout,
                 TutorialBlackoutMask>();
    registry.AddAs<VirtualFingerStateAnimator>("VirtualFingerStateAnimator");
    registry.Add<TouchHintController, DragHintsController, MinigameChooseCorrectHintsController,
                 Minigames::Archaeologist::TapHintController, Minigames::Archaeologist::DragHintController>();
    registry.Add<EmptyGameScenario, ChooseQualityView, QualityViewButton>();
}

} // namespace Ruridid
