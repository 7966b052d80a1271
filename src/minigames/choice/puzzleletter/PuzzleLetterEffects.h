#pragma once

#include "core/util/Collections.h"
#include "engine/animation/Tween.h"
#include "engine/render/Material.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace Ruridid::Minigames::PuzzleLetter {

/// Gives a shared material one pattern after another, each once before any comes again.
class TexturePatternShuffler : public Component {
public:
    void NextTexture();

private:
    void OnCreate() override { _patternsQueue = RandomQueue(_patterns); }

    std::vector<std::shared_ptr<Picture>> _patterns;
    std::shared_ptr<Material> _material;
    std::string _patternPropertyName = "_Pattern1";
    RandomQueue<std::shared_ptr<Picture>> _patternsQueue;

    BOOST_DESCRIBE_CLASS(TexturePatternShuffler, (Component), (), (), (_patterns, _material, _patternPropertyName))
};

/// Makes objects that rest at a local height of 0 jump and swell, one after another.
class TransformHighlightAnimator : public Component {
public:
    Tween HighlightAnimation(const std::vector<Ref<SceneObject>>& transforms) const;

private:
    float _originScale = 1, _highlightScaleMultiplier = 1.2f, _highlightJump = 0.5f;
    /// Of the way up, and again of the way down.
    float _highlightAllDuration = 0.2f;

    BOOST_DESCRIBE_CLASS(TransformHighlightAnimator, (Component), (), (),
                         (_originScale, _highlightScaleMultiplier, _highlightJump, _highlightAllDuration))
};

} // namespace Ruridid::Minigames::PuzzleLetter
