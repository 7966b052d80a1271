/*
 * Fills the registry with the types of the story scene and of the games played inside stories. It
 * is one straight run: the general story types in groups, the pieces shared by the games, then
 * each game's own types, and last the sample's. It hands over types, not instances, and the
 * includes above supply their definitions, so a new type needs both its header and an entry in one
 * of the lists.
 */
#include "story/engine/Story.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/StateIndexAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/components/ParticlesTrigger.h"
#include "data/catalogue/RewardsOrder.h"
#include "data/user/UserProfile.h"
#include "data/user/UserProgress.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "imaging/records/TovuSdfConfigs.h"
#include "minigames/framework/dialogs/LeaveGameButton.h"
#include "shell/GameMapNavigationBuilder.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/TovuAudio.h"
#include "shell/dialogs/OkCancelAudioDialog.h"
#include "shell/events/EventBus.h"
#include "shell/scenes/ScenesSwitcher.h"
#include "story/engine/chapter/StoryBook.h"
#include "story/engine/chapter/StoryChapterKit.h"
#include "story/engine/chapter/StoryFork.h"
#include "story/engine/chapter/StoryScenario.h"
#include "story/engine/minigames/berry/StoryBerryGame.h"
#include "story/engine/minigames/candle/StoryCandleGame.h"
#include "story/engine/minigames/caterpillar/StoryCaterpillarGame.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/minigames/findkey/StoryFindKeyGame.h"
#include "story/engine/minigames/fish/StoryFishGame.h"
#include "story/engine/minigames/flower/StoryFlowerGame.h"
#include "story/engine/minigames/ice/StoryIceGame.h"
#include "story/engine/minigames/lock/StoryLockGame.h"
#include "story/engine/minigames/map/StoryMapGame.h"
#include "story/engine/minigames/mosquito/StoryMosquitoGame.h"
#include "story/engine/minigames/pumpkin/StoryPumpkinGame.h"
#include "story/engine/minigames/shards/StoryShardsGame.h"
#include "story/engine/minigames/stories/StoriesGame.h"
#include "story/engine/minigames/table/StoryTableGame.h"
#include "story/engine/minigames/tool/StoryToolGame.h"
#include "story/engine/minigames/tree/StoryTreeGame.h"
#include "story/engine/minigames/washtub/StoryWashtubGame.h"
#include "story/engine/objects/StoryAnimator.h"
#include "story/engine/objects/StoryGlow.h"
#include "story/engine/objects/StoryHero.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StoryObjects.h"
#include "story/engine/objects/StorySound.h"
#include "story/engine/objects/StoryTween.h"
#include "story/engine/sample/StorySample.h"

namespace Ruridid {

// The using-directives inside stay local to this function but remain in force down to its closing
// brace, so they add up. By the last game the names of Story, of its MiniGames and of every game
// before it are visible together. A type name that exists in two of these namespaces becomes
// ambiguous as soon as it is written unqualified below both directives, and the build stops;
// qualify it there or give it a distinct name.
void RegisterStory(Registry& registry) {
    using namespace Story;
    // StoryController recognises StoryScenarioAddressFactory by a cast and hands it the chapter's
    // id before asking it for a scenario; other factories are asked without one.
    registry.Add<StorySoundTrigger, StorySkipButton, StoryVoiceBubble, StoryScenarioEmptyBranch, StoryDelayScenario,
                 StoryDelayScenarioAsyncFactory, StoryScenarioAddressFactory, StoryScenarioFork, StoryCharacterHint>();
    registry.Add<StoryClickAnimator, StoryClickableHighlightingObject, Story2StatesClickableObject,
                 StoryClickableStaticCharacter, StoryClickableObject, StoryObjectAnimator, StoryStaticObject,
                 StoryBlackoutFx, WizardEyeFx, StorySparklesFx, ParticlesSizeByRect, StoryTrollSnowQueen>();
    registry.Add<StoryPhrase, StoryHeroSpeaker, StoryHero, StoryHeroEmotions, StoryHeroPopup, StoryHeroConfig,
                 StoryHeroGenderConfig, StoryHeroInstaller>();
    registry.Add<StoryGlow, StoryGlowProto, StoryGlowFactory, StoryGlowService, StoryGlowServiceInstaller,
                 StoryHighlight, StoryHighlightArray>();
    registry.Add<StoryAnimatorLayer, StoryAnimator, StoryTweenRoot, StoryTweenHint, StoryTweenLayer>();
    registry.Add<StoryUsefulObjectTweenConfig, StoryUsefulObjectTweenConfigInstaller, StoryCloseViewObjectTween,
                 StoryCloseViewObject, StoryCloseViewMenuTemplate, StoryCloseViewMenuHint, StoryCloseViewMenu>();
    // Several of these form a chain: a runner passes its arguments to StoryBookExit,
    // StoryBookScenario passes them to StoryController, and that plays each chapter through
    // StoryBookPlayer. EmptyStoryScenario takes the same kind of arguments but plays no chapter:
    // it waits for a click and marks a reward as complete.
    registry.Add<StoryCanvas, StoryBookPlayer, StoryBookAnimator, StoryBookExit, StoryController, StoryBookScenario,
                 EmptyStoryScenario, StoryBookScenarioRunner, StoryBookScenarioTestRunner, StoryBookPlayerInstaller,
                 StoryUIDialogInstaller, StoryInstaller>();
    registry.Add<StoryChapterInstaller, StoryTriggerAnimatorArray>();
    // The name is given by hand here, as the type is an instance of a template. Whatever looks the
    // config up by name depends on this exact string.
    registry.AddAs<TestRunnerConfig<RunStoryArgs>>("RunStoryConfig");

    using namespace Story::MiniGames;
    // Pieces that are not tied to a single game come first. The Story namespace stays open beside
    // MiniGames from here on.
    registry.Add<StoryMiniGameCommentProvider, StoryMiniGameMeasure, StoryMiniGameDefaultFinishEffect,
                 StoryMiniGameRightAnswerEffect, StoryMiniGameClickHandler, MiniGameDragObject, StoryMiniGameBranch,
                 StoryMiniGameHostScenario>();
    using namespace Story::MiniGames::MosquitoGame;
    // Each game repeats this pattern: its namespace is opened, then its types go into one Add. A
    // new game needs the same two steps and its header among the includes.
    registry.Add<StoryMosquitoGameGroupBounds, StoryMosquitoGameMosquitoMovement, StoryMosquitoGameMosquito,
                 StoryMosquitoGameMosquitoGroup, StoryMosquitoGameGameplay>();
    using namespace Story::MiniGames::CaterpillarGame;
    registry.Add<StoryCaterpillarGameInput, StoryCaterpillarGameClickIndicator, StoryCaterpillarGamePlayerMovement,
                 StoryCaterpillarGamePlayer, StoryCaterpillarGamePlayerLoader, StoryCaterpillarGameInstaller,
                 StoryCaterpillarGameCheckpoint, StoryCaterpillarGameCheckpoints, StoryCaterpillarGameCaterpillar,
                 StoryCaterpillarGameCaterpillarRoute, StoryCaterpillarGameCaterpillarController,
                 StoryCaterpillarGameHint, StoryCaterpillarGameGameplay>();
    using namespace Story::MiniGames::ShardsGame;
    // The namespace is spelled ShardsGame but the types StoryShardGame, so a search for one
    // spelling misses the other.
    registry.Add<DragShardView, ShardGroupController, StoryShardGameMirror, StoryShardGameGameplay,
                 StoryShardGameFinishEffect>();
    using namespace Story::MiniGames::MapGame;
    // MapObject, MapMark and MapTool carry no game prefix, which makes them the likeliest to
    // collide with a name from another namespace opened in this function.
    registry.Add<MapObject, MapMark, MapTool, StoryMapGameGameplay>();
    using namespace Story::MiniGames::BerryGame;
    // Two prefixes are in use in this game: BerryGameBerryTween and StoryBerryGameBerry are
    // separate types, so take care which one is meant.
    registry.Add<BerryGameBerryTween, BerryGameLeafAnimator, BerryGameLeaf, StoryBerryGameBerry, BerryGameObjectPool,
                 StoryBerryGameGameplay>();
    using namespace Story::MiniGames::FlowerGame;
    registry.Add<StoryFlowerGameFlowerTween, StoryFlowerGameFlower, StoryFlowerGamePotTween, StoryFlowerGamePot,
                 StoryFlowerGameGameplay>();
    using namespace Story::MiniGames::CandleGame;
    registry.Add<StoryCandleGameTool, StoryCandleGameToolPanel, StoryCandleGameWax, StoryCandleGameCandleAnimator,
                 StoryCandleGameCandle, StoryCandleGameCounter, StoryCandleGameController, StoryCandleGameGameplay>();
    using namespace Story::MiniGames::FishGame;
    registry.Add<StoryFishGameFish, StoryFishGameWaterRing, StoryFishGameWaterEffects, StoryFishGameGameplay>();
    using namespace Story::MiniGames::IceGame;
    registry.Add<StoryIceGameLetterSlot, StoryIceGameLetterPlace, StoryIceGameDragLetter,
                 StoryIceGameLetterOnCancelReceiver, StoryIceGameLetterGroupController, StoryIceGameGameplay>();
    using namespace Story::MiniGames::FindKeyGame;
    registry.Add<StoryFindKeyGameKeyTween, StoryFindKeyGameKey, StoryFindKeyGameDragThing,
                 StoryFindKeyGameThingsController, StoryFindKeyGameGameplay>();
    using namespace Story::MiniGames::ToolGame;
    // This is the one game list here without a Gameplay type.
    registry.Add<StoryToolGameTool, StoryToolGameToolController, StoryToolGameTarget, StoryToolGameComments>();
    using namespace Story::MiniGames::PumpkinGame;
    registry.Add<StoryPumpkinGameGameplay>();
    using namespace Story::MiniGames::WashtubGame;
    registry.Add<StoryWashtubGameWashtub, StoryWashtubGameCleanEffects, StoryWashtubGameToolReaction,
                 StoryWashtubGameGameplay>();
    using namespace Story::MiniGames::TableGame;
    registry.Add<StoryTableGameMessedObject, StoryTableGameCleanedObject, StoryTableGameMessGroup,
                 StoryTableGameMessGroupController, StoryTableGameGameplay, StoryTableGameKeyEffect>();
    using namespace Story::MiniGames::TreeGame;
    registry.Add<StoryTreeGameStickTween, StoryTreeGameStick, StoryTreeGameStickController, StoryTreeGameGameplay>();
    using namespace Story::MiniGames::LockGame;
    registry.Add<StoryLockGameTrash, StoryLockGameCogInfo, StoryLockGameCogTween, StoryLockGameCog,
                 StoryLockGameCogController, StoryLockGameGameplay>();
    using namespace Story::MiniGames::StoriesGame;
    registry.Add<StoriesGameSlot, StoriesGamePicture, StoriesGamePictureSlotRelations, StoriesGamePictureController,
                 StoriesGamePictureTween, StoriesGamePictureCollisionDetector, StoriesGameGameplay>();
    // The sample keeps its own list behind this call. Its namespace is not opened here, so its
    // names cannot clash with those above.
    Story::Sample::RegisterStorySample(registry);
}

} // namespace Ruridid
