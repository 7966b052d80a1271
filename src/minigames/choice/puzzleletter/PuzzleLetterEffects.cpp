/*
 * Changes the pattern on a shared material and builds the tween that makes objects jump in turn.
 */
#include "minigames/choice/puzzleletter/PuzzleLetterEffects.h"

#include "minigames/choice/JumpInTurn.h"

namespace Ruridid::Minigames::PuzzleLetter {

void TexturePatternShuffler::NextTexture() {
    // Without a pattern or a material, the current texture stays.
    if (const auto pattern = _patternsQueue.Dequeue(); pattern && _material)
        _material->SetTexture(_patternPropertyName, pattern->GetTexture());
}

Tween TransformHighlightAnimator::HighlightAnimation(const std::vector<Ref<SceneObject>>& transforms) const {
    // With the default fields, an object swells from scale 1 to 1 * 1.2 = 1.2.
    return JumpInTurn(transforms, _originScale, _originScale * _highlightScaleMultiplier, _highlightJump,
                      _highlightAllDuration);
}

} // namespace Ruridid::Minigames::PuzzleLetter
