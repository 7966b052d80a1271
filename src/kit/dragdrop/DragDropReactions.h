#pragma once

#include "engine/render/DrawScope.h"
#include "kit/dragdrop/DragDropReceivers.h"

// Small components that give a drag its look and feel. Each finds the DragDrop or DragDropReceivers on its own object.

namespace Ruridid {

/// Pulls a DragDropLerpSnapPosition towards the receiver that the item is over.
class DragDropSnapToReceiver : public Component {
    void OnCreate() override;
    void Enter(const DragDropReceiverEventArgs& e);
    void Release() { _lerpPosition->SetSnap(nullptr); }

    Ref<DragDropLerpSnapPosition> _lerpPosition;

    BOOST_DESCRIBE_CLASS(DragDropSnapToReceiver, (Component), (), (), ())
};

/// Glides the object's scale: one while it is dragged, one once it has been accepted, and one otherwise.
class DragDropLerpScale : public Component {
public:
    float k = 20;
    float eps = 0.001f;

private:
    void OnCreate() override;
    void ScaleTo(float scale) { _joint->SetTargetPosition(Vec3(scale)); }

    std::string _lerpServiceTag = "LerpService";
    float _defaultScale = 1, _dragScale = 1.1f, _applyScale = 1;
    std::optional<LerpJoint<Vec3>> _joint;
    float _finishScale = 1;

    BOOST_DESCRIBE_CLASS(DragDropLerpScale, (Component), (k, eps), (),
                         (_lerpServiceTag, _defaultScale, _dragScale, _applyScale))
};

/// Tweens the object's scale when it is taken and when it is let go.
class DragDropTweens : public Component {
    void OnCreate() override;

    float _defaultScale = 1, _dragScale = 1.1f, _duration = 0.3f;

    BOOST_DESCRIBE_CLASS(DragDropTweens, (Component), (), (), (_defaultScale, _dragScale, _duration))
};

/// Gives the object's SortingGroup another order while it is dragged.
class DragDropOrder : public Component {
public:
    int defaultOrder = 0, dragOrder = 0;

private:
    void OnCreate() override;

    Ref<SortingGroup> _group;

    BOOST_DESCRIBE_CLASS(DragDropOrder, (Component), (defaultOrder, dragOrder), (), ())
};

/// Gives a SortingGroup another order while the item is over a receiver, or has been dropped on one.
class DragDropSortingOrderOnReceiver : public Component {
    void OnCreate() override;

    int _sortingOrder = 0;
    Inject<SortingGroup> _sortingGroup;
    int _originSortingOrder = 0;

    BOOST_DESCRIBE_CLASS(DragDropSortingOrderOnReceiver, (Component), (), (), (_sortingOrder, _sortingGroup))
};

/// Sends an accepted item to its receiver, or to a place of its own, and may leave it there for good.
class DragDropPositionOnApplyReceiver : public Component {
public:
    void SetSnapPosition(Ref<SceneObject> positionTransform) { _positionTransform = positionTransform; }

private:
    void OnCreate() override;
    void Place(const DragDropReceiverEventArgs& e);

    Ref<SceneObject> _positionTransform;
    bool _disableDragDrop = false;

    BOOST_DESCRIBE_CLASS(DragDropPositionOnApplyReceiver, (Component), (), (), (_positionTransform, _disableDragDrop))
};

/// Sends the item back to a target, if it has one.
class DragDropReturn : public Component {
public:
    Ref<SceneObject> GetTarget() const { return _target; }
    void SetTarget(Ref<SceneObject> target) { _target = target; }
    void SetDragDropPosition();

private:
    Ref<SceneObject> _target;

    BOOST_DESCRIBE_CLASS(DragDropReturn, (Component), (), (), (_target))
};

/// Returns an item that was dropped on nothing.
class DragDropPositionOnCancel : public DragDropReturn {
    void OnCreate() override;

    BOOST_DESCRIBE_CLASS(DragDropPositionOnCancel, (DragDropReturn), (), (), ())
};

/// Returns an item that a receiver refused.
class DragDropPositionOnCancelReceiver : public DragDropReturn {
    void OnCreate() override;

    BOOST_DESCRIBE_CLASS(DragDropPositionOnCancelReceiver, (DragDropReturn), (), (), ())
};

} // namespace Ruridid
