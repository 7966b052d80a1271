#pragma once

#include "core/async/Promise.h"
#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Ruridid {
class Material;
class Sprite;
} // namespace Ruridid

namespace Ruridid::Story {

enum class StoryTweenType { None, Scale, Fade };
BOOST_DESCRIBE_ENUM(StoryTweenType, None, Scale, Fade)

/// Shows or hides one sprite, or one subtree, of a picture that tweens in layers.
class StoryTweenAnimator {
public:
    virtual ~StoryTweenAnimator() = default;
    virtual void SetVisible(bool value) = 0;
    virtual void TweenVisible(bool value, float delay) = 0;
};

/// Marks a subtree that scales as one piece.
class StoryTweenRoot : public Component {
    BOOST_DESCRIBE_CLASS(StoryTweenRoot, (Component), (), (), ())
};

/// How the sprites below it come and go.
class StoryTweenHint : public Component {
public:
    std::unique_ptr<StoryTweenAnimator> CreateAnimator(Sprite& sprite, float showDuration, float hideDuration) const;
    std::unique_ptr<StoryTweenAnimator> CreateAnimator(StoryTweenRoot& root, float showDuration,
                                                       float hideDuration) const;
    std::unique_ptr<StoryTweenAnimator> CreateMaterialAnimator(Sprite& sprite,
                                                               const std::shared_ptr<Material>& replaceMaterial,
                                                               float showDuration, float hideDuration) const;

private:
    StoryTweenType _storyTweenType = StoryTweenType::Scale;
    Curve _ease = Curve(Ease::Smooth);

    BOOST_DESCRIBE_CLASS(StoryTweenHint, (Component), (), (), (_storyTweenType, _ease))
};

/// A group of sprites that comes in its order.
class StoryTweenLayer : public Component {
public:
    int Order() const { return _order; }
    void Build(const StoryTweenHint& defaultTween, float localShowDuration, float localHideDuration);
    void SetVisible(bool value);
    void TweenShow(float delay);
    void TweenHide();

private:
    int _order = 0;
    std::vector<std::unique_ptr<StoryTweenAnimator>> _tweens;

    BOOST_DESCRIBE_CLASS(StoryTweenLayer, (Component), (), (), (_order))
};

/// Shows or hides a whole picture by tweening each of its sprites, layer by layer. Heroes in the picture are left out.
class StoryTween {
public:
    StoryTween(SceneObject* story, const StoryTweenHint& defaultTween);

    void SetVisible(bool visible);
    void TweenShow();
    void TweenHide();
    /// Waits the whole fixed length of a showing or hiding, then a frame.
    Promise<> SetVisibleAsync(bool value);

private:
    std::vector<Ref<StoryTweenLayer>> _layers;
    float _totalShowDuration = 4, _localShowDuration = 4, _localHideDuration = 4, _totalHideDuration = 4;
};

} // namespace Ruridid::Story
