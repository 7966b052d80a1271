/*
 * Registers the building blocks of games, one call for each group: views and speakers of content
 * units, drag and drop answers, text queries, content queues, falling units, the catcher, and
 * finally boards and baskets. RegisterFramework calls it, so a game that registers the framework
 * gets these classes with it.
 */
#include "minigames/framework/GameKit.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/components/ParticlesTrigger.h"
#include "data/content/Content.h"
#include "data/content/ContentSheets.h"
#include "engine/input/Raycaster.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "kit/splines/TovuSpline.h"
#include "minigames/framework/answers/AnswersDragDropRoundScenario.h"
#include "minigames/framework/answers/CatchingBucket.h"
#include "minigames/framework/answers/DragDropAudio.h"
#include "minigames/framework/answers/PointClickBoard.h"
#include "minigames/framework/falling/ContentUnitFallLifeCycle.h"
#include "minigames/framework/falling/FallingUnitsController.h"
#include "minigames/framework/falling/SuccessMistakeAnimator.h"
#include "minigames/framework/falling/UnitsCatcherView.h"
#include "minigames/framework/queue/ContentQueueScenario.h"
#include "minigames/framework/speaker/TaskSpeaker.h"
#include "minigames/framework/texts/Text2DBContentQuery.h"
#include "minigames/framework/units/ContentUnitViews.h"
#include "shell/RunMinigameArgsConfig.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

void RegisterGameKit(Registry& registry) {
    // These show or speak a content unit and stand apart from the answer, queue and falling groups
    // below.
    registry.Add<ContentUnitSpriteView, ContentUnitTextView, ContentUnitsTextView, ContentUnitSpeaker,
                 ContentUnitLetterSpeaker>();
    registry.Add<AnswerDragDrop, AnswerDragDropSlot, AnswerSlotBoolAnimator, AnswersRandomMoveAnimator,
                 AnswersDragDropController, AnswersDragDropRoundScenario, DragDropAudio, DragDropReceiversAudio>();
    registry.Add<Text2DBContentQuery, TestText2D>();
    registry.Add<ContentQueueScenario, ContentQueueScenarioNew, CatcherHintHandler, ContentAnswersQueue,
                 ContentAllCorrectAnswersQueue, RandomRowLetterQuery>();
    // The two ContentUnitFall classes are listed with the queue's units, although the header of
    // the life cycle lies in the falling folder.
    registry.Add<ContentQueueUnitSpawner, ContentQueueUnitSpawnPoint, ContentQueueUnit, ContentQueueUnitFactory,
                 ContentUnitFallLifeCycle, ContentUnitFallAnimator>();
    // This group has a spawner, spawn point, factory and unit of its own, separate from the
    // queue's classes of similar names above.
    registry.Add<FallingUnitsController, FallingUnitSpawner, FallingUnitSpawnPoint, FallingUnitFactory, FallingUnit,
                 FallingUnitAnimator, FallingUnitAudio, FallingUnitPit, FallingUnitGameFinish>();
    // SuccessMistakeAnimator is listed with the catcher, but its name is not tied to it, so look
    // here when searching for it.
    registry.Add<CatcherInstaller, UnitsCatcherInput, UnitsCatcher, UnitsCatchSensor, UnitsCatcherPlaces,
                 UnitsCatcherPlace, UnitsCatcherText, UnitsCatcherTween, UnitsCatcherView, SuccessMistakeAnimator>();
    // Shared by games of both families: answers to tap, and a basket for what is dropped on a receiver.
    registry.Add<Minigames::Transportation::PointClickController, Minigames::Transportation::PointClickPage,
                 Minigames::Transportation::PointClickView>();
    // Like the board above, the basket keeps the namespace of a game and has to be named in full.
    registry.Add<Minigames::Shopping::Bucket, Minigames::Shopping::BucketPlace,
                 Minigames::Shopping::ReceiverAnimationHandler>();
}

} // namespace Ruridid
