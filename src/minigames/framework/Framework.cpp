/*
 * Registers the classes that minigames share, in one call that also brings in the data layer and
 * the kit. The unit views, answer boards, queues and falling units are added through
 * RegisterGameKit and the word dragging through RegisterDragWord; the remaining groups are listed
 * here: the event bus and runners, score and progress, the victory screen, audio, the task
 * speaker, and the hints. IDebugMiniGameScenario is in none of these lists, being an abstract
 * interface.
 */
#include "minigames/framework/Framework.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "data/DataLayer.h"
#include "data/analytics/AnalyticsConfig.h"
#include "data/content/Content.h"
#include "data/content/ContentUnit.h"
#include "data/content/DifficultyDatabase.h"
#include "data/user/UserDateTime.h"
#include "data/user/UserProgress.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteMask.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"
#include "kit/Kit.h"
#include "kit/splines/TovuSpline.h"
#include "minigames/framework/AnswerReactions.h"
#include "minigames/framework/GameKit.h"
#include "minigames/framework/IDebugMiniGameScenario.h"
#include "minigames/framework/MinigameAudio.h"
#include "minigames/framework/MinigameEvents.h"
#include "minigames/framework/MinigameScenario.h"
#include "minigames/framework/MinigameScenarioRunner.h"
#include "minigames/framework/dialogs/LeaveGameButton.h"
#include "minigames/framework/dialogs/MiniGameVictoryScreenDialog.h"
#include "minigames/framework/dragwords/DragWord.h"
#include "minigames/framework/hints/HintControllers.h"
#include "minigames/framework/hints/TapAndDragHints.h"
#include "minigames/framework/hints/TutorialBlackout.h"
#include "minigames/framework/hints/TutorialFinger.h"
#include "minigames/framework/hints/VirtualFingerController.h"
#include "minigames/framework/hints/VirtualFingerConverter.h"
#include "minigames/framework/hints/VirtualFingerPlacement.h"
#include "minigames/framework/placeholder/ChooseQualityView.h"
#include "minigames/framework/placeholder/EmptyGameScenario.h"
#include "minigames/framework/rounds/ChooseCorrectLettersScenarioContent.h"
#include "minigames/framework/score/MinigameProgress.h"
#include "minigames/framework/score/MinigameScoreController.h"
#include "minigames/framework/score/ScoreViews.h"
#include "minigames/framework/speaker/TaskSpeaker.h"
#include "minigames/framework/speaker/TaskView.h"
#include "minigames/framework/units/ContentUnitChildViews.h"
#include "shell/GameMapNavigationBuilder.h"
#include "shell/RunMinigameArgsConfig.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/TovuAudio.h"
#include "shell/dialogs/OkCancelAudioDialog.h"
#include "shell/scenes/ScenesSwitcher.h"

namespace Ruridid {

void RegisterFramework(Registry& registry) {
    // The lower layers are added from here, so a caller of RegisterFramework need not add them
    // itself.
    RegisterDataLayer(registry);
    RegisterKit(registry);
    // Classes of the framework are split between these two functions and the lists below.
    // ContentUnitSpriteView, for example, is added by RegisterGameKit, but ContentUnitChildViews
    // further down in this function.
    RegisterGameKit(registry);
    RegisterDragWord(registry);
    // MiniGameEventBusInstaller binds the bus under the id minigameEventBus. AnswerReactions and
    // the sound components below inject it by that id, so they depend on a scene that has such a
    // binding.
    registry.Add<MiniGameEventBusInstaller, MinigameScenarioRunner, MinigameScenarioTestRunner>();
    registry.Add<AnswerReactions>();
    registry.Add<MinigameScoreController, MinigameScoreInstaller, MinigameStarsFillView, MinigameScoreTextView,
                 MinigameSliderFillColor, MinigameProgressBarView>();
    registry.Add<MinigameCircleProgressView, MinigameProgressTextView, MinigameProgressController,
                 MinigameProgressEventsListener, MinigameProgressInstaller, MinigameProgressSwitcher>();
    registry.Add<MiniGameVictoryScreenDialog, MiniGameVictoryStars, MiniGameContinueButton, VictoryImageRandomizer,
                 FinalFxAnimator, FinalFxAnimatorInstaller, MiniGameUIDialogInstaller, LeaveGameButton>();
    // One call takes a config, an installer and components alike. They work as a chain: the
    // installer binds the MinigameMusicConfig that MinigameMusic then injects to get its track.
    registry.Add<MinigameMusicConfig, MinigameMusicInstaller, MinigameMusic, MiniGameSounds, MinigameSuccessAudio,
                 MinigameMistakeAudio>();
    registry
        .Add<TaskSpeaker, TaskView, TaskViewInstaller, ContentUnitChildViews, ChooseCorrectLettersScenarioContent>();
    registry.Add<VirtualFingerController, VirtualFingerInstaller, VirtualFingerConverter, VirtualFingerPosition,
                 VirtualFingerPathAmount, TutorialFinger, TutorialFingerInstaller, TutorialBlackout,
                 TutorialBlackoutMask>();
    // The name is passed as a string here, so renaming the type in C++ leaves the registered name
    // as it is.
    registry.AddAs<VirtualFingerStateAnimator>("VirtualFingerStateAnimator");
    // The last two controllers are shared too, although they sit in the namespace of one game,
    // hence the qualified names.
    registry.Add<TouchHintController, DragHintsController, MinigameChooseCorrectHintsController,
                 Minigames::Archaeologist::TapHintController, Minigames::Archaeologist::DragHintController>();
    registry.Add<EmptyGameScenario, ChooseQualityView, QualityViewButton>();
}

} // namespace Ruridid
