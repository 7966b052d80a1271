/*
 * Adds the railway game's scenario, answer content, views and dialog types to the given registry
 * in one call. Several of the headers define types that those classes just forward-declare and
 * hold in Ref members, so that they are complete types where Add is instantiated.
 */
#include "minigames/choice/railway/Railway.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "kit/text/TextHighlight.h"
#include "minigames/choice/railway/RailwayScenario.h"
#include "minigames/choice/railway/StationViews.h"
#include "minigames/choice/railway/SyllablesAnswersContent.h"
#include "minigames/choice/railway/WordSyllableDialog.h"
#include "minigames/framework/answers/AnswersDragDropRoundScenario.h"
#include "minigames/framework/speaker/TaskSpeaker.h"
#include "minigames/framework/units/ContentUnitChildViews.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

void RegisterRailway(Registry& registry) {
    using namespace Minigames::Railway;
    registry.Add<RailwayScenario, SyllablesAnswersContent, TrainView, CashboxView, WordSyllableDialog,
                 WordSyllableDialogController>();
}

} // namespace Ruridid
