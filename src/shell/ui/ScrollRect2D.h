#pragma once

#include "engine/input/Pointer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "shell/ui/ScrollMover.h"

namespace Ruridid {

enum class ScrollDirectionType { Horizontal = 1, Vertical = 2 };
BOOST_DESCRIBE_ENUM(ScrollDirectionType, Horizontal, Vertical)

/// A content that is dragged inside a viewport in the world, through a collider on or below this object. It owns the
/// content's local position on the axes that scroll, and expects the content to be neither turned nor scaled.
class ScrollRect2D : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Event<> onStartScroll, onScroll, onFinishScroll;

    Vec2 ScrollPosition() const { return {_xMover.ScrollPosition(), _yMover.ScrollPosition()}; }
    void SetInteractive(bool value);
    void RecalculateBounds();

    // An element given by its object is centred in the viewport. One given by its rectangle is too, unless it is the
    // larger: then its top and right edges meet the viewport's.
    void SetPosition(Vec2 position);
    void SetPosition(const SceneObject& element) { SetPosition(GetContentPositionByElement(element)); }
    void SetPosition(const UiRect& element) { SetPosition(GetContentPositionByElement(element)); }
    Tween MoveToTarget(Vec2 finishPosition, float duration, Ease ease);
    /// To the content's child of that index; an empty sequence when there is none so far on.
    Tween MoveToTarget(int index, float duration, Ease ease);
    Tween MoveToTarget(const SceneObject& element, float duration, Ease ease);
    Tween MoveToTarget(const UiRect& element, float duration, Ease ease);

    /// The content's local position that brings a point of the world to the viewport.
    Vec3 GetContentPosition(Vec3 elementPosition) const;
    /// The point of the world's plane at `screenPoint.z` that lies under a screen point.
    static Vec3 ScreenToWorld(const Camera& camera, Vec3 screenPoint);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void Validate() override;
    void OnCreate() override;

private:
    void OnLateUpdate() override;
    Vec2 GetContentPositionByElement(const SceneObject& element) const;
    Vec2 GetContentPositionByElement(const UiRect& element) const;
    void Feed(void (ScrollMover::*step)(float), Vec2 screenPoint, const Event<>& notification);

    /// The main camera when not set.
    Ref<Camera> _eventCamera;
    Ref<UiRect> _viewport, _content;
    Ref<Collider> _collider;
    ScrollDirectionType _scrollType = ScrollDirectionType::Vertical;
    ScrollMover _xMover{MoverType::Horizontal}, _yMover{MoverType::Vertical};
    bool _dragIsActive = true;

    BOOST_DESCRIBE_CLASS(ScrollRect2D, (Component), (), (),
                         (_eventCamera, _viewport, _content, _collider, _scrollType, _xMover, _yMover))
};

/// Reports, at every press on its own collider, the other colliders under the pointer.
class ElementRaycaster2D : public Component, public IPointerDownHandler {
public:
    /// With the press in screen pixels; the list may be empty.
    Event<Vec2, const std::vector<Ref<Collider>>&> onFind;

    Collider* ColliderArea() const { return _colliderArea.Get(); }

    void OnPointerDown(const PointerEvent& event) override;

protected:
    void OnCreate() override { _colliderArea = Object().Find<Collider>(); }

private:
    /// The main camera when not set.
    Ref<Camera> _camera;
    int _maxColliders = 5;
    int _distance = 100;
    Ref<Collider> _colliderArea;

    BOOST_DESCRIBE_CLASS(ElementRaycaster2D, (Component), (), (), (_camera, _maxColliders, _distance))
};

} // namespace Ruridid
