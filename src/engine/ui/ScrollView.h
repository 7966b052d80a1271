#pragma once

#include "engine/ui/Canvas.h"

namespace Ruridid {

/// A window, its own rectangle, onto a larger child that is dragged or wheeled. It glides on after a fling and springs
/// back from beyond the ends, also while time is stopped.
class ScrollView : public UiClip,
                   public IPointerDownHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    /// A direct child. The view owns its position on the axes that scroll.
    Ref<UiRect> content;
    bool horizontal = false, vertical = true;
    /// Stretched in its parent over the share of the content that shows; hidden when all of it does.
    Ref<UiRect> bar;

    /// How far the view is from the content's left and top edges.
    Vec2 Offset() const { return _offset; }
    Vec2 MaxOffset() const;
    /// Jumps, within the ends.
    void SetOffset(Vec2 offset);

    void OnPointerDown(const PointerEvent&) override { _speed = {}; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _grip.reset(); }
    void OnScroll(const PointerEvent& event) override;

protected:
    void Validate() override;
    void OnCreate() override;
    void OnDisable() override { _grip.reset(); }

private:
    void OnBeforeRender() override;
    /// A screen point as a place in the view, measured like an offset.
    Vec2 Reach(Vec2 screenPosition) const;
    void Glide(float seconds);
    void Show();

    Ref<UiRect> _view;
    Vec2 _offset, _lastOffset, _speed;
    /// The point of the content that the pointer holds.
    std::optional<Vec2> _grip;

    BOOST_DESCRIBE_CLASS(ScrollView, (UiClip), (content, horizontal, vertical, bar), (), ())
};

} // namespace Ruridid
