#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/UiRect.h"

namespace Ruridid {

enum class MoverType { Horizontal, Vertical };

/// One axis of a scrolled content: it follows a drag, glides on after it, stretches like a rope beyond the ends and
/// can be tweened to a position.
class ScrollMover {
public:
    explicit ScrollMover(MoverType type = MoverType::Horizontal) : _type(type) {}

    /// Whether the position has ends at all.
    bool clampPosition = true;

    /// The content's size is read at every step, the viewport's only now.
    void Init(const UiRect& viewBounds, const UiRect& totalBounds);
    void Init(const UiRect& viewBounds, const Rect& totalBoundsRect, Vec2 totalBoundsPivot = Vec2(0.5f));

    /// The content's local coordinate.
    float ScrollPosition() const { return _scrollPosition; }
    float Min() const { return _min; }
    float Max() const { return _max; }

    void Down(float pointerPosition);
    void Move(float pointerPosition);
    /// The speed of the last dragging step carries on.
    void Up(float pointerPosition);
    /// With no time passed a drag is still followed, but the speed stays as it is.
    void Update(float dTime);

    void SetPosition(float value) { _scrollPosition = ClampScrollPosition(value); }
    /// A press or another move stops it where it is.
    Tween MoveToTarget(float value, float duration, Ease ease);
    void StopInertia() { _speed = 0; }
    void UpdateBounds();

private:
    struct Drag {
        float pointerDownPosition, scrollDownPosition, pointerPosition;
    };

    float ClampScrollPosition(float scrollPos) const;
    float ClampInertiaScroll(float newScroll);
    void ReduceSpeed() { _speed *= 0.5f; }
    void StopTargetMove();

    /// The share of a pull beyond the ends that shows.
    float _scrollRopeLevel = 0.25f;
    /// The share of the speed left after a second.
    float _decelerationRate = 0.135f;
    MoverType _type;
    float _scrollPosition = 0, _min = 0, _max = 0, _speed = 0;
    std::optional<Drag> _drag;
    Ref<const UiRect> _viewBounds;
    Rect _totalBoundsRect;
    Vec2 _totalBoundsPivot;
    Tween _targetTween;
    /// What the running move is bound to: ending it stops the move, also inside a sequence.
    std::optional<Tracked> _moveLifetime;

    BOOST_DESCRIBE_CLASS(ScrollMover, (), (clampPosition), (), (_scrollRopeLevel, _decelerationRate))
};

} // namespace Ruridid
