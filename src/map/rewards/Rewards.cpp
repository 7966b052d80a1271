/*
 * Adds the types of the rewards area to a Registry, with one helper for each group and
 * RegisterRewards as the entry that calls them all. Ordinary classes go in through Add, many at a
 * time, while AddAs takes a single type together with the name to register it under.
 */
#include "map/rewards/Rewards.h"

#include "core/animation/BoolAnimator.h"
#include "data/analytics/AnalyticsConfig.h"
#include "data/catalogue/CatalogueConfigs.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Registry.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "map/MapInstallers.h"
#include "map/freeplay/CategoriesUIController.h"
#include "map/lessons/UISelectedTrainerController.h"
#include "map/rewards/AudioBookPlayer.h"
#include "map/rewards/AudioTrackScenario.h"
#include "map/rewards/BookContentsScenarios.h"
#include "map/rewards/BookShelf.h"
#include "map/rewards/GameMapRewardScenario.h"
#include "map/rewards/RewardBook.h"
#include "map/rewards/RewardPreviews.h"
#include "map/rewards/RewardUIController.h"
#include "map/rewards/RewardUnpackRunners.h"
#include "map/rewards/RewardsNotificationController.h"
#include "map/rewards/RewardsRuler.h"
#include "map/rewards/RewardsUINavigation.h"
#include "map/rewards/StarsDialog.h"
#include "map/rewards/UIStreamingImage.h"
#include "map/tutorial/UIGameFlowHintDialog.h"
#include "map/ui/LookupConfigs.h"
#include "minigames/framework/hints/VirtualFingerConverter.h"
#include "shell/GameMapNavigationBuilder.h"
#include "shell/audio/TovuAudio.h"
#include "shell/events/EventBus.h"
#include "shell/scenes/ScenarioTestRunner.h"
#include "shell/scenes/ScenesSwitcher.h"

namespace Ruridid {

namespace {

void RegisterStars(Registry& registry) {
    // The bar of the rewards strip, RewardsUIProgressView, is a stars progress view as well, but
    // it is listed with the panel.
    registry.Add<GameMapRewardScenario, GameMapRewardTestScenario, StarsDialog, StarsLayoutsController, StarsLayout,
                 StarAnimator, StarDialogMoveAnimator, StarsProgressController, StarsProgressTextView,
                 RewardsNotificationController, RewardsNotificationView>();
}

void RegisterPanel(Registry& registry) {
    registry.Add<RewardsUIController, RewardsUILayout, RewardsUINavigation, RewardsScrollToProgress, RewardUIController,
                 RewardUIControllerFactory, RewardUIView, RewardTextFormats, UIStreamingImage, RewardsUIProgressView,
                 RewardRayView, RewardRaysController>();
    // The type is a template instance with no plain class name of its own, so it is given one
    // here.
    registry.AddAs<InstanceInstaller<RewardsUIController>>("RewardsUIControllerInstaller");
    registry.AddAs<RewardUIAnimator>("RewardUIAnimator");
    // RewardRayViewFactory is an alias of a PrefabFactoryBehaviour instance. An alias leaves no
    // trace in the type itself, so its name has to be passed as a string.
    registry.AddAs<RewardRayViewFactory>("RewardRayViewFactory");
}

void RegisterRunners(Registry& registry) {
    // RewardUnpackBookRunner is left out on purpose of its design: its constructor is protected,
    // so it exists only as the base of the story and audio track runners.
    registry.Add<RewardRunnerInstaller, RewardUnpackRunner, RewardLockedRunner, RewardMockRunner,
                 RewardUnpackStoryRunner, RewardUnpackAudioTrackRunner, RewardUnpackStickerRunner,
                 RewardUnpackStickerDialog, RewardUnpackStickerSlot, RewardUnpackStickerSlotCenter,
                 RewardUnpackStickerCompleteButton, RewardUnpackAnimator>();
}

void RegisterBooks(Registry& registry) {
    // The book animators, the views and the AudioBookScenario that the book runners refer to are
    // registered here, so RegisterRunners alone does not cover what those runners use.
    registry.Add<RewardBookAnimator, BookOpenedAnimator, RewardClosedBookView, RewardOpenBookContentsViewController,
                 RewardBookContentsRowViewController, RewardOpenBookReadingViewController, UIUnpackDialogPreview,
                 UIBookJpgIllustration, UIBookJpgIllustrationPage, ScaleByAspect, AudioBookPlayer, AudioBookScenario>();
    registry.Add<OpenBookScenarioRunner, StoryBookContentsScenarioRunner, AudioBookContentsScenarioRunner,
                 StoryBookContentsScenario, AudioBookContentsScenario>();
    registry.Add<UIBooksController, UIBookController, UIBookImageViewController, UIBookTitleViewController,
                 UIBookProgressViewController, UIStickerBookStatusView, UIStickerBookWaitingView,
                 UIBookStatusViewController, BookStatusTextFormatConfig>();
    registry.AddAs<UIBookControllerFactory>("UIBookControllerFactory");
}

} // namespace

// A new type of this area has to be named in one of these lists. BOOST_DESCRIBE_CLASS only
// describes a class's bases and members, and does not add it to the registry.
void RegisterRewards(Registry& registry) {
    RegisterStars(registry);
    RegisterPanel(registry);
    RegisterRunners(registry);
    RegisterBooks(registry);
    registry.Add<AudioTrackScenario, AudioTrackScenarioRunner>();
    // The config and the test runner are both instances over RunAudioTrackArgs; their names keep
    // them apart from instances over other arguments.
    registry.AddAs<TestRunnerConfig<RunAudioTrackArgs>>("RunAudioTrackArgsConfig");
    registry.AddAs<SceneScenarioTestRunner<RunAudioTrackArgs, AudioTrackScenario>>("AudioTrackScenarioTestRunner");
}

} // namespace Ruridid
