/*
 * Adds the letter jigsaw's types to the registry in a single call, from the scenario and its
 * factories to the panel slots and effects.
 */
#include "minigames/choice/puzzleletter/PuzzleLetter.h"

#include "core/animation/BoolAnimator.h"
#include "minigames/choice/puzzleletter/PuzzleImportTransliterationNamingRules.h"
#include "minigames/choice/puzzleletter/PuzzleLetterEffects.h"
#include "minigames/choice/puzzleletter/PuzzleLetterResultPanel.h"
#include "minigames/choice/puzzleletter/PuzzleLetterScenario.h"
#include "minigames/framework/speaker/TaskSpeaker.h"

namespace Ruridid {

void RegisterPuzzleLetter(Registry& registry) {
    using namespace Minigames::PuzzleLetter;
    // The naming rules belong here too: they name imported jigsaws through
    // Transliteration::Transliterate, the same call with which PuzzleLetterScenario forms the
    // names it asks its factories for.
    registry.Add<PuzzleLetterScenario, PuzzleLetterFactory, PuzzleLetterController, PuzzleSolidLetterFactory,
                 PuzzleSolidLetterController, PuzzleSolidAnimator, PuzzleLetterResultPanel, PuzzleLetterPanelInitSlot,
                 PuzzleLetterPanelResultSlot, TexturePatternShuffler, TransformHighlightAnimator,
                 PuzzleImportTransliterationNamingRules>();
}

} // namespace Ruridid
