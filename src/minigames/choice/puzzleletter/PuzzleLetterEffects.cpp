#include "minigames/choice/puzzleletter/PuzzleLetterEffects.h"

namespace Ruridid::Minigames::PuzzleLetter {

void TexturePatternShuffler::NextTexture() {
    if (const auto pattern = _patternsQueue.Dequeue(); pattern && _material)
        _material->SetTexture(_patternPropertyName, pattern->GetTexture());
}

Tween TransformHighlightAnimator::HighlightAnimation(const std::vector<Ref<SceneObject>>& transforms) const {
    const Tween sequence = Tween::Sequence();
    for (const Ref<SceneObject>& transform : transforms) {
        sequence.Append(Tween::Scale(*transform, _originScale * _highlightScaleMultiplier, _highlightAllDuration))
            .Join(Tween::MoveLocalY(*transform, _highlightJump, _highlightAllDuration))
            .Append(Tween::Scale(*transform, _originScale, _highlightAllDuration))
            .Join(Tween::MoveLocalY(*transform, 0, _highlightAllDuration).SetEase(Ease::OutCubic));
    }
    return sequence;
}

} // namespace Ruridid::Minigames::PuzzleLetter
