#pragma once

#include "core/async/Promise.h"
#include "core/util/Range.h"
#include "engine/input/Pointer.h"
#include "engine/ui/UiRect.h"
#include "kit/movers/LerpEntry.h"
#include "map/menu/VelocityTracker.h"

namespace Ruridid {

class Button;

/// A long horizontal menu that follows the finger and glides on after it. The position is the content's anchored x,
/// 0 at its start and negative further on; the cursor is the point of the content in the middle of the viewport.
/// The content is anchored, and has its pivot, at the left.
class UIMenuScroll : public Component,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
public:
    RangeFloat GetClampRange() const;
    float ClampPosition(float value) const { return GetClampRange().Clamp(value); }

    float GetContentCursor() const { return Width() * 0.5f - Target(); }
    float GetMinContentCursor() const { return Width() * 0.5f - GetClampRange().max; }
    float GetMaxContentCursor() const { return Width() * 0.5f - GetClampRange().min; }
    float GetCursorForItem(const UiRect& item) const { return item.AnchoredPosition().x; }
    /// Screen pixels in the content's units.
    float ScreenToRect(float p) const;
    bool IsLeftAnchor(float eps) const { return std::abs(Target() - GetClampRange().max) < eps; }
    bool IsRightAnchor(float eps) const { return std::abs(Target() - GetClampRange().min) < eps; }

    /// The position is not clamped.
    void ScrollTo(float newPosition, bool immediately);
    /// Brings that point of the content to the middle.
    void ScrollToContentAnchor(float anchor) { ScrollTo(ClampPosition(Width() * 0.5f - anchor), false); }
    /// Brings the item to that share of the viewport's width.
    void ScrollToCategory(const UiRect& category, float sizeAnchor);
    float CalcScrollToMinigame(const UiRect& category, const UiRect& minigame, float sizeAnchor) const;
    void ScrollMinBorder() { ScrollTo(GetClampRange().max, false); }
    /// Jumps there.
    void ScrollToEnd() { JumpTo(GetClampRange().min); }
    Promise<> ScrollToStartAsync(float duration);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _isDrag = false; }
    /// The mouse wheel stands in for the finger.
    void OnScroll(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    float Width() const { return _rootRect->Size().x; }
    float Shown() const { return _positionEntry->GetClient().GetLerpPosition(); }
    float Target() const { return _positionEntry->GetTarget().GetLerpPosition(); }
    void SetTarget(float position) { _positionEntry->GetTarget().SetLerpPosition(position); }
    void JumpTo(float position);
    void PlaceContent();

    LerpConfig _lerpDragConfig{25, 0.1f}, _lerpScrollConfig{6, 0.1f};
    Ref<UiRect> _menuContent, _rootRect, _leftBorder, _rightBorder;
    int _trackVelocityFrames = 3;
    float _inertia = 7;
    float _wheelStep = 160;

    float _startPointerPosition = 0, _startContentPosition = 0;
    std::optional<LerpEntry<float>> _positionEntry;
    VelocityTracker _velocityTracker{0, 0};
    bool _isDrag = false;

    BOOST_DESCRIBE_CLASS(UIMenuScroll, (Component), (), (),
                         (_lerpDragConfig, _lerpScrollConfig, _menuContent, _rootRect, _leftBorder, _rightBorder,
                          _trackVelocityFrames, _inertia, _wheelStep))
};

/// Two buttons that jump a scroll to the nearest place of interest on either side.
class ScrollUINavigation : public Component {
public:
    float OptimizeRange() const { return _optimizeRange; }
    /// Whether two cursors are too close to be worth a jump.
    bool CompareShortCut(float value1, float value2) const { return std::abs(value1 - value2) < _optimizeRange; }

protected:
    /// Replaces the list with cursors in ascending order.
    virtual void GetShortcuts(std::vector<float>& shortcuts) = 0;
    virtual void ScrollTo(float position) = 0;

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Jump(float direction);

    float _optimizeRange = 500;
    Ref<Button> _left, _right;
    Ref<UIMenuScroll> _scroll;
    std::vector<float> _shortCuts;

    BOOST_DESCRIBE_CLASS(ScrollUINavigation, (Component), (), (), (_optimizeRange, _left, _right, _scroll))
};

} // namespace Ruridid
