#pragma once

#include "engine/physics/Collider.h"
#include "kit/dragdrop/DragDrop.h"

#include <span>

namespace Ruridid {

/// Marks its object, which also needs a collider, as a place where items can be dropped.
class DragDropReceiver : public Component {
    BOOST_DESCRIBE_CLASS(DragDropReceiver, (Component), (), (), ())
};

/// A receiver that pulls a snapping item towards another point than its own, or not at all.
class DragDropSnapReceiver : public DragDropReceiver {
public:
    Ref<SceneObject> Snap() const { return _snap; }

private:
    Ref<SceneObject> _snap;

    BOOST_DESCRIBE_CLASS(DragDropSnapReceiver, (DragDropReceiver), (), (), (_snap))
};

struct DragDropReceiverEventArgs {
    Ref<DragDrop> dragDrop;
    /// Empty for `cancelDrag`.
    Ref<DragDropReceiver> receiver;
};

using DragDropReceiversEvent = Event<const DragDropReceiverEventArgs&>;

/// The checks that decide a drop. All are called, in order, and the last one's answer counts; with none, it is yes.
class DragDropReceiverCheck {
public:
    using Callback = Delegate<bool(const DragDropReceiverEventArgs&)>;

    /// Replaces every check.
    void operator=(Callback callback) { _callbacks = {std::move(callback)}; }
    void operator+=(Callback callback) { _callbacks.push_back(std::move(callback)); }
    void operator-=(const Callback& callback) { std::erase(_callbacks, callback); }
    bool operator()(const DragDropReceiverEventArgs& e) const;

private:
    std::vector<Callback> _callbacks;
};

/// Chooses one of the receivers that an item touches.
class IDragDropReceiversFilter {
public:
    virtual ~IDragDropReceiversFilter() = default;
    virtual Ref<DragDropReceiver> Filter(std::span<const Ref<DragDropReceiver>> receivers) const = 0;
};

/// Chooses the receiver nearest to the item in x and y, the first of equals.
class DragDropReceiversFilterNearest : public IDragDropReceiversFilter {
public:
    explicit DragDropReceiversFilterNearest(SceneObject& item) : _dragDropTransform(item) {}

    Ref<DragDropReceiver> Filter(std::span<const Ref<DragDropReceiver>> receivers) const override;
    float Distance(const DragDropReceiver& receiver) const;

private:
    Ref<SceneObject> _dragDropTransform;
};

/// Beside a DragDrop, follows which receiver the item is over, and ends each drag with exactly one of
/// `applyReceiver`, `cancelReceiver` and `cancelDrag`. Its subclasses say what counts as contact.
class DragDropReceivers : public Component {
public:
    void ReportReceiverEnterContact(DragDropReceiver& receiver);
    void ReportReceiverExitContact(DragDropReceiver& receiver);
    bool CheckReceiver(const DragDropReceiverEventArgs& e) const { return checkReceiverCallback(e); }

    /// The nearest receiver changed during a drag. A drop raises no exit: its receiver carries over to the next drag.
    DragDropReceiversEvent enterReceiver, exitReceiver;
    /// Dropped on a receiver and accepted, or refused.
    DragDropReceiversEvent applyReceiver, cancelReceiver;
    /// Dropped on nothing.
    DragDropReceiversEvent cancelDrag;
    DragDropReceiverCheck checkReceiverCallback;

protected:
    DragDropReceivers() = default;

    void Validate() override { Object().Get<DragDrop>(); }
    void OnCreate() override;

private:
    Ref<DragDropReceiver> NearestReceiver();
    void UpdateReceiver();
    void Drop();

    bool _isDrag = false;
    Ref<DragDrop> _dragDrop;
    std::vector<Ref<DragDropReceiver>> _receivers;
    Ref<DragDropReceiver> _receiver;
    std::unique_ptr<IDragDropReceiversFilter> _dropReceiversFilter;

    BOOST_DESCRIBE_CLASS(DragDropReceivers, (Component), (), (), ())
};

/// The item is in contact with the receiver under the pointer.
class DragDropRaycastReceivers2d : public DragDropReceivers {
    void OnCreate() override;
    void UpdateContact(const DragDropEventArgs& e);
    DragDropReceiver* GetCurrentContact(Vec2 screenPosition) const;

    std::string _cameraTag = "MainCamera";
    Ref<Camera> _camera;
    Ref<DragDropReceiver> _contact;

    BOOST_DESCRIBE_CLASS(DragDropRaycastReceivers2d, (DragDropReceivers), (), (), (_cameraTag))
};

/// The item is in contact with the receivers that its trigger colliders overlap.
class DragDropColliderReceivers2d : public DragDropReceivers, public ITriggerHandler {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    BOOST_DESCRIBE_CLASS(DragDropColliderReceivers2d, (DragDropReceivers), (), (), ())
};

/// Lets an item be accepted by one receiver only; by none while that is empty.
class DragDropCorrectReceiver : public Component {
public:
    Ref<DragDropReceiver> CorrectReceiver() const { return _correctReceiver; }
    void SetCorrectReceiver(Ref<DragDropReceiver> receiver) { _correctReceiver = receiver; }
    bool CheckReceiverCallback(const DragDropReceiverEventArgs& e) const;

private:
    void OnCreate() override;

    Inject<DragDropReceivers> _receivers;
    Ref<DragDropReceiver> _correctReceiver;

    BOOST_DESCRIBE_CLASS(DragDropCorrectReceiver, (Component), (), (), (_receivers, _correctReceiver))
};

} // namespace Ruridid
