/*
 * Adds the component types of the archaeologist game to a registry in a single call, from the
 * scenarios down to the small animation helpers.
 */
#include "minigames/dragreading/archaeologist/Archaeologist.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/StateIndexAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/components/ParticlesTrigger.h"
#include "data/content/Content.h"
#include "data/content/ContentSheets.h"
#include "data/content/ContentUnit.h"
#include "engine/input/Raycaster.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "kit/dragdrop/DragDropPosition.h"
#include "kit/splines/TovuSpline.h"
#include "minigames/dragreading/archaeologist/ArchaeologistScenario.h"
#include "minigames/dragreading/archaeologist/Artifacts.h"
#include "minigames/dragreading/archaeologist/TextPanel.h"
#include "minigames/dragreading/archaeologist/TextRead.h"
#include "minigames/framework/answers/AnswersDragDropController.h"
#include "minigames/framework/answers/AnswersDragDropRoundScenario.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/TovuAudio.h"
#include "shell/ui/ScrollRect2D.h"

namespace Ruridid {

// The using directive stays inside the function, so the short class names do not spill into the
// surrounding namespace.
void RegisterArchaeologist(Registry& registry) {
    using namespace Minigames::Archaeologist;
    // The list holds types that are created in code as well: ArtifactPartFindLayer is added to a
    // new child object for each hidden piece, and RockTapLayer is fetched from an instantiated
    // prefab.
    registry
        .Add<ArchaeologistScenario, TextBuildScenario, AudioShotTrigger, Text2DBDebugContent, TextPanel,
             TextReceiverController, TextReceiver, RockTapLayer, TextTriggerAnimationLayer, TextReadAnimator,
             TextReadScenario, WaitClickButton, ArtifactPart, ArtifactView, ArtifactPuzzleScenario, ElementsAnimator,
             ProgressView, ProgressSlot, ArtifactPartFindAnimator, ArtifactPartFindLayer, ArtifactReceiverController>();
}

} // namespace Ruridid
