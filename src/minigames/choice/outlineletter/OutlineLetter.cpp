/*
 * Registers the component and config types of the letter outlining game with the given registry in
 * one call.
 */
#include "minigames/choice/outlineletter/OutlineLetter.h"

#include "engine/audio/AudioClip.h"
#include "engine/text/Text.h"
#include "kit/imageerase/ImageView.h"
#include "minigames/choice/outlineletter/OutlineLetterImageText.h"
#include "minigames/choice/outlineletter/OutlineLetterScenario.h"
#include "minigames/framework/speaker/TaskSpeaker.h"

namespace Ruridid {

void RegisterOutlineLetter(Registry& registry) {
    using namespace Minigames::OutlineLetter;
    // The configs, such as BackgroundType and LetterBuilderArgs, go into the same list as the
    // components.
    registry.Add<OutlineLetterScenario, LetterFactory, LetterController, LetterBuilder, LetterBuilderArgs, Background,
                 BackgroundType, ImageTextBuilderArgs, OutlineLetterImageText>();
}

} // namespace Ruridid
