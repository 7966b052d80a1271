/*
 * Shows and hides a whole picture by giving each sprite or marked subtree its own small animator.
 * StoryTween collects the layers of a picture, has each build its animators, sorts them and hides
 * everything; later calls fan out from the picture to its layers and on to their animators. The
 * nearest hint above a sprite chooses between scaling, fading and plain switching, with a default
 * hint where there is none. The animators remember the look they found when built, so building has
 * to come before the first hiding.
 */
#include "story/engine/objects/StoryTween.h"

#include "core/async/Timeline.h"
#include "engine/animation/Tween.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "story/engine/objects/StoryHero.h"

namespace Ruridid::Story {
namespace {

class ScaleAnimator : public StoryTweenAnimator {
public:
    // The scale found here is what showing returns to, so the object must stand at its full size
    // now. Built at scale 0, it would be shown at 0 as well.
    ScaleAnimator(SceneObject& object, float show, float hide, Curve ease)
        : _object(&object), _show(show), _hide(hide), _ease(std::move(ease)), _origin(object.LocalScale()) {}

    void SetVisible(bool value) override { _object->SetLocalScale(value ? _origin : Vec3(0)); }
    void TweenVisible(bool value, float delay) override {
        if (value)
            Tween::Scale(*_object, _origin, _show).SetEase(_ease).SetDelay(delay);
        else
            Tween::Scale(*_object, Vec3(0), _hide).SetDelay(delay);
    }

private:
    Ref<SceneObject> _object;
    float _show, _hide;
    Curve _ease;
    Vec3 _origin;
};

class FadeAnimator : public StoryTweenAnimator {
public:
    // As with the scale, the alpha found here is the shown one: a sprite built at 0.6 fades
    // between 0 and 0.6, never up to 1.
    FadeAnimator(Sprite& sprite, float show, float hide, Curve ease)
        : _sprite(&sprite), _show(show), _hide(hide), _ease(std::move(ease)), _origin(sprite.color.a) {}

    void SetVisible(bool value) override { _sprite->color.a = value ? _origin : 0; }
    void TweenVisible(bool value, float delay) override {
        Tween::Fade(*_sprite, value ? _origin : 0.f, value ? _show : _hide).SetEase(_ease).SetDelay(delay);
    }

private:
    Ref<Sprite> _sprite;
    float _show, _hide;
    Curve _ease;
    float _origin;
};

/// A fade drawn with another material, which the sprite takes at once.
class DissolveAnimator : public FadeAnimator {
public:
    // The comma expression swaps the material before the base constructor runs, then passes on the
    // same sprite.
    DissolveAnimator(Sprite& sprite, const std::shared_ptr<Material>& material, float show, float hide, Curve ease)
        : FadeAnimator((sprite.material = material, sprite), show, hide, std::move(ease)) {}
};

class NoneAnimator : public StoryTweenAnimator {
public:
    explicit NoneAnimator(Sprite& sprite) : _sprite(&sprite) {}

    // There is nothing in between to animate, so both methods switch the sprite at once and a
    // delay or duration has no effect.
    void SetVisible(bool value) override { _sprite->SetEnabled(value); }
    void TweenVisible(bool value, float) override { _sprite->SetEnabled(value); }

private:
    Ref<Sprite> _sprite;
};

} // namespace

std::unique_ptr<StoryTweenAnimator> StoryTweenHint::CreateAnimator(Sprite& sprite, float showDuration,
                                                                   float hideDuration) const {
    switch (_storyTweenType) {
        case StoryTweenType::Fade: return std::make_unique<FadeAnimator>(sprite, showDuration, hideDuration, _ease);
        case StoryTweenType::Scale:
            return std::make_unique<ScaleAnimator>(sprite.Object(), showDuration, hideDuration, _ease);
        case StoryTweenType::None: return std::make_unique<NoneAnimator>(sprite);
    }
    // Reached only when the stored type is none of the three listed values.
    throw ArgumentError(Format("{0} has no kind of tween", Object().Path()));
}

// A subtree moves as one piece, so it is scaled whatever type the hint holds; only the hint's ease
// is used.
std::unique_ptr<StoryTweenAnimator> StoryTweenHint::CreateAnimator(StoryTweenRoot& root, float showDuration,
                                                                   float hideDuration) const {
    return std::make_unique<ScaleAnimator>(root.Object(), showDuration, hideDuration, _ease);
}

std::unique_ptr<StoryTweenAnimator>
StoryTweenHint::CreateMaterialAnimator(Sprite& sprite, const std::shared_ptr<Material>& replaceMaterial,
                                       float showDuration, float hideDuration) const {
    return std::make_unique<DissolveAnimator>(sprite, replaceMaterial, showDuration, hideDuration, _ease);
}

void StoryTweenLayer::Build(const StoryTweenHint& defaultTween, float localShowDuration, float localHideDuration) {
    _tweens.clear();
    for (Sprite* sprite : Object().FindAllInChildren<Sprite>()) {
        // Heroes are left alone, and sprites under a root are skipped because the root's own
        // animator, added below, already scales them.
        if (sprite->Object().FindInParents<StoryHero>() || sprite->Object().FindInParents<StoryTweenRoot>())
            continue;
        // A sprite's own hint wins over the default; the roots below take the default without
        // looking for one.
        const StoryTweenHint* hint = sprite->Object().FindInParents<StoryTweenHint>();
        _tweens.push_back((hint ? *hint : defaultTween).CreateAnimator(*sprite, localShowDuration, localHideDuration));
    }
    for (StoryTweenRoot* root : Object().FindAllInChildren<StoryTweenRoot>())
        _tweens.push_back(defaultTween.CreateAnimator(*root, localShowDuration, localHideDuration));
}

void StoryTweenLayer::SetVisible(bool value) {
    for (const auto& tween : _tweens)
        tween->SetVisible(value);
}

void StoryTweenLayer::TweenShow(float delay) {
    for (const auto& tween : _tweens)
        tween->TweenVisible(true, delay);
}

void StoryTweenLayer::TweenHide() {
    for (const auto& tween : _tweens)
        tween->TweenVisible(false, 0);
}

// A null story leaves no layers, so the other calls do nothing, though SetVisibleAsync still waits
// its full time.
StoryTween::StoryTween(SceneObject* story, const StoryTweenHint& defaultTween) {
    if (!story)
        return;
    for (StoryTweenLayer* layer : story->FindAllInChildren<StoryTweenLayer>()) {
        layer->Build(defaultTween, _localShowDuration, _localHideDuration);
        _layers.emplace_back(layer);
    }
    // Layers of one order come in either order.
    std::ranges::sort(_layers, {}, [](const Ref<StoryTweenLayer>& layer) { return layer->Order(); });
    SetVisible(false);
}

void StoryTween::SetVisible(bool visible) {
    for (const Ref<StoryTweenLayer>& layer : _layers)
        layer->SetVisible(visible);
}

void StoryTween::TweenShow() {
    for (const Ref<StoryTweenLayer>& layer : _layers)
        layer->TweenShow(0);
}

void StoryTween::TweenHide() {
    for (const Ref<StoryTweenLayer>& layer : _layers)
        layer->TweenHide();
}

Promise<> StoryTween::SetVisibleAsync(bool value) {
    if (value)
        TweenShow();
    else
        TweenHide();
    // The wait is a fixed time, not tied to the tweens, so the total must be no shorter than the
    // local duration. Both are 4 now; a local duration of 5 would let the wait end a second before
    // the tweens do.
    co_await Timeline::Delay(value ? _totalShowDuration : _totalHideDuration);
    co_await Timeline::SkipFrame();
}

} // namespace Ruridid::Story
