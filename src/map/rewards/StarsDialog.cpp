/*
 * The dialog announces itself as visible, picks the layout for the star count, opens from the
 * source rectangle, waits, sends the stars to their target, and then closes. Each star's target is
 * handed to its move animator, which blends between two marker rectangles in OnLateUpdate.
 * Rectangles are converted to centre-anchored canvas positions first, so the markers and the moved
 * object share one space.
 */
#include "map/rewards/StarsDialog.h"

#include "core/animation/BoolAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "engine/ui/Canvas.h"
#include "minigames/framework/hints/VirtualFingerConverter.h"

namespace Ruridid {

void StarDialogMoveAnimator::SetStartPosition(const UiRect& rect) {
    _start->SetAnchoredPosition(_converter->UIToCanvasCenterAnchor(rect));
}

void StarDialogMoveAnimator::SetTargetPosition(const UiRect& rect) {
    _target->SetAnchoredPosition(_converter->UIToCanvasCenterAnchor(rect));
}

void StarDialogMoveAnimator::OnLateUpdate() {
    // Nothing moves unless all three rectangles are set. The share is clamped below, so an
    // animator that overshoots to 1.2 still leaves the anchor on the target.
    if (!_start || !_target || !_anchor)
        return;
    const float t = Clamp01(_amount);
    const SceneObject &start = _start->Object(), &target = _target->Object();
    _anchor->SetAnchoredPosition(Lerp(_start->AnchoredPosition(), _target->AnchoredPosition(), t));
    if (_applyRotation) {
        const Quat from = start.Rotation(), to = target.Rotation();
        // A quaternion and its negative are the same rotation. When the dot product is negative,
        // say -0.9, blending towards -to takes the shorter way round; the result needs normalising
        // because a linear blend shortens it.
        _anchor->Object().SetRotation(glm::normalize(glm::lerp(from, glm::dot(from, to) < 0 ? -to : to, t)));
    }
    if (_applyScale)
        _anchor->Object().SetLocalScale(Lerp(start.LocalScale(), target.LocalScale(), t));
}

void StarAnimator::ShowImmediately() {
    _visibleAnimator->SetValueImmediately(true);
}

void StarAnimator::HideImmediately() {
    _visibleAnimator->SetValueImmediately(false);
}

void StarAnimator::Hide(float delay) {
    RunPromise(Object(), Bind(this, &StarAnimator::HideAsync), delay);
}

Promise<> StarAnimator::HideAsync(float delay) {
    co_await Timeline::Delay(delay);
    co_await _visibleAnimator->SetValueAsync(false);
}

void StarsLayout::SetActive(bool value) {
    _canvas->SetEnabled(value);
    for (StarAnimator* star : Object().FindAllInChildren<StarAnimator>())
        value ? star->ShowImmediately() : star->HideImmediately();
}

// Every star but the last is started without waiting, and only the last one's promise is returned.
// With three stars and a step of 0.2 the delays are 0, 0.2 and 0.4.
Promise<> StarsLayout::HideStarsAsync(Ref<UiRect> target) {
    const std::vector<StarAnimator*> stars = Object().FindAllInChildren<StarAnimator>();
    float delay = 0;
    for (StarAnimator* star : stars) {
        star->SetTarget(*target);
        if (star == stars.back())
            return star->HideAsync(delay);
        star->Hide(delay);
        delay += _starsDelay;
    }
    return {};
}

StarsLayout& StarsLayoutsController::FindLayout(int count) const {
    for (const Ref<StarsLayout>& layout : _layouts)
        if (layout->GetStarsCount() == count)
            return *layout;
    return *_defaultLayout;
}

// Only layouts in `_layouts` are switched, so the default layout must be listed there too if it is
// to appear.
void StarsLayoutsController::SetActiveLayout(const StarsLayout& layout) {
    for (const Ref<StarsLayout>& each : _layouts)
        each->SetActive(each.Get() == &layout);
}

Promise<> StarsDialog::Run(StarsDialogArgs args) {
    visibleChanged(*this, {_syncLock, true});
    const Ref<StarsLayout> layout = _starsLayoutsController->FindLayout(args.starsCount);
    _starsLayoutsController->SetActiveLayout(*layout);

    // `source` is used only before the first wait, so the reference need not outlive the opening
    // positions.
    const UiRect& source = args.rewardSource ? *args.rewardSource : *_defaultRewardSource;
    _boxMoveAnimator->SetStartPosition(source);
    _minigame->SetAnchoredPosition(_converter->UIToCanvasCenterAnchor(source));

    co_await _animator->SetValueAsync(true);
    co_await Timeline::Delay(_delay);
    co_await layout->HideStarsAsync(_starsTarget);
    // The closing animation is not awaited, so the hidden event goes out right after it starts.
    // Both events carry the same lock, which pairs them.
    _animator->SetValue(false);
    visibleChanged(*this, {_syncLock, false});
}

} // namespace Ruridid
