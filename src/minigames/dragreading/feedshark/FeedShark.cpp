/*
 * Registers the shark game's components: the two current scenarios, the earlier one, and the
 * shell, bubble, drag and receiver animators that work with them. A new component of this game has
 * to be added to the list to be registered with them.
 */
#include "minigames/dragreading/feedshark/FeedShark.h"

#include "core/animation/BoolAnimator.h"
#include "minigames/dragreading/feedshark/FeedSharkScenario.h"
#include "minigames/dragreading/feedshark/FeedSharkScenarioLegacy.h"
#include "minigames/dragreading/feedshark/Shells.h"
#include "minigames/framework/answers/AnswersDragDropRoundScenario.h"
#include "minigames/framework/dragwords/DragWordController.h"
#include "minigames/framework/speaker/TaskSpeaker.h"

namespace Ruridid {

void RegisterFeedShark(Registry& registry) {
    using namespace Minigames::FeedShark;
    registry.Add<FeedSharkScenario, FeedSharkScenarioFruits, FeedSharkScenarioLegacy, ShellStateAnimator,
                 ShellAnswersAnimator, BubbleSlotAnimator, DragTriggerAnimator, ReceiverAnimationHandler,
                 ShellSpawnAnimator>();
}

} // namespace Ruridid
