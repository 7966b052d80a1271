/*
 * Scrolls a strip of content sideways by its anchored x. Drags, the wheel and code set a target;
 * OnUpdate lets the shown position follow it, and PlaceContent writes that to the rect. While
 * dragging, the tracker measures the target's speed; afterwards that speed carries the target on
 * and fades. ScrollUINavigation adds two arrows that jump between the stops its subclass supplies.
 */
#include "map/menu/UIMenuScroll.h"

#include "engine/animation/Tween.h"
#include "engine/scene/App.h"
#include "engine/ui/Button.h"

namespace Ruridid {

void UIMenuScroll::OnCreate() {
    const float position = _menuContent->AnchoredPosition().x;
    _positionEntry.emplace(std::make_shared<LerpClientFloat>(position), _lerpDragConfig.Clone());
    _velocityTracker = VelocityTracker(position, _trackVelocityFrames);
}

// Ends any motion left from before: the target returns to what is shown, and the speed is measured
// anew.
void UIMenuScroll::OnEnable() {
    SetTarget(Shown());
    _velocityTracker.Restart(Shown());
}

// Without borders, a view 1000 wide and content 3000 wide give -2000 to 0. Content 800 wide would
// give a low end of 200; the minimum turns it into 0, so short content can't move.
RangeFloat UIMenuScroll::GetClampRange() const {
    const float high = _leftBorder ? _leftBorder->AnchoredPosition().x : 0;
    const float right = _rightBorder ? _rightBorder->AnchoredPosition().x : Width();
    return {std::min(high, right - _menuContent->Size().x), high};
}

// On a screen 2000 pixels wide with a view 1000 wide, 500 pixels become 250.
float UIMenuScroll::ScreenToRect(float p) const {
    return Width() * p / float(App::Current().ScreenSize().x);
}

// Doesn't clamp by itself, so the callers here clamp first. Restarting the tracker keeps leftover
// speed from pushing the content past the new target.
void UIMenuScroll::ScrollTo(float newPosition, bool immediately) {
    _positionEntry->config->Apply(_lerpScrollConfig);
    SetTarget(newPosition);
    if (immediately)
        JumpTo(newPosition);
    _velocityTracker.Restart(newPosition);
}

void UIMenuScroll::ScrollToCategory(const UiRect& category, float sizeAnchor) {
    // In a view 1000 wide with anchor 0.5, a category at 1400 gives 500 - 1400 = -900, then
    // clamped.
    ScrollTo(ClampPosition(Width() * sizeAnchor - category.AnchoredPosition().x), false);
}

float UIMenuScroll::CalcScrollToMinigame(const UiRect& category, const UiRect& minigame, float sizeAnchor) const {
    return ClampPosition(Width() * sizeAnchor - category.AnchoredPosition().x - minigame.AnchoredPosition().x);
}

Promise<> UIMenuScroll::ScrollToStartAsync(float duration) {
    // The start is the range's maximum, where the content stands furthest right. Every step jumps,
    // so the follow-up smoothing doesn't lag behind the tween's own easing.
    co_await Tween::Value(
        *this, [this] { return Target(); }, [this](float position) { JumpTo(position); }, GetClampRange().max, duration)
        .SetEase(Ease::InOutCubic);
}

void UIMenuScroll::JumpTo(float position) {
    SetTarget(position);
    _positionEntry->Apply();
    PlaceContent();
}

void UIMenuScroll::PlaceContent() {
    if (const Vec2 position = _menuContent->AnchoredPosition(); position.x != Shown())
        _menuContent->SetAnchoredPosition({Shown(), position.y});
}

void UIMenuScroll::OnBeginDrag(const PointerEvent& event) {
    _startPointerPosition = ScreenToRect(event.position.x);
    _startContentPosition = Shown();
    // Taking the shown position as target stops a scroll still under way, so the content doesn't
    // slide on under the finger.
    SetTarget(_startContentPosition);
    _positionEntry->config->Apply(_lerpDragConfig);
    _velocityTracker.Restart(_startContentPosition);
    _isDrag = true;
}

void UIMenuScroll::OnDrag(const PointerEvent& event) {
    // Measured from where the drag began, not from the last event: content at -300 and a pointer
    // going from 400 to 250 give -450. After a pull beyond an end, the content thus meets the
    // finger at the same point again.
    SetTarget(ClampPosition(_startContentPosition + ScreenToRect(event.position.x) - _startPointerPosition));
}

void UIMenuScroll::OnScroll(const PointerEvent& event) {
    // Adds to the target, not to the shown position, so quick wheel steps add up. During a drag
    // the wheel would replace the drag's smoothing and restart its tracker.
    if (!_isDrag)
        ScrollTo(ClampPosition(Target() + (event.delta.y - event.delta.x) * _wheelStep), false);
}

void UIMenuScroll::OnUpdate() {
    // A speed of -600 over 0.02 seconds moves the target by -12. During a drag only the pointer
    // sets it.
    if (!_isDrag)
        SetTarget(ClampPosition(Target() + _velocityTracker.GetVelocity() * Time::Delta()));
    _positionEntry->Update(Time::Delta());
    PlaceContent();
}

void UIMenuScroll::OnLateUpdate() {
    if (_isDrag)
        _velocityTracker.Track(Target());
    else
        _velocityTracker.Suppress(_inertia * Time::Delta());
}

void ScrollUINavigation::OnCreate() {
    _left->click += Bind(this, [this] { Jump(-1); });
    _right->click += Bind(this, [this] { Jump(1); });
}

void ScrollUINavigation::OnUpdate() {
    constexpr float kEndTolerance = 100;
    _left->SetInteractable(!_scroll->IsLeftAnchor(kEndTolerance));
    _right->SetInteractable(!_scroll->IsRightAnchor(kEndTolerance));
}

// Takes the first stop beyond the cursor in the given direction, which is the nearest only if
// GetShortcuts lists them in ascending order. With 0, 1200, 3000 and the cursor at 1200, going
// left tries 3000, 1200, 0 and picks 0. Stops that CompareShortCut matches to the cursor are
// passed over; if none is left, nothing moves.
void ScrollUINavigation::Jump(float direction) {
    GetShortcuts(_shortCuts);
    if (direction < 0)
        std::ranges::reverse(_shortCuts);
    const float cursor = _scroll->GetContentCursor();
    const auto nearest = std::ranges::find_if(_shortCuts, [&](float shortcut) {
        return (shortcut - cursor) * direction > 0 && !CompareShortCut(shortcut, cursor);
    });
    if (nearest != _shortCuts.end())
        ScrollTo(*nearest);
}

} // namespace Ruridid
