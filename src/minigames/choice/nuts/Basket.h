#pragma once

#include "core/async/Promise.h"
#include "core/util/Collections.h"
#include "engine/scene/Component.h"

namespace Ruridid {
class BoolAnimator;
class DragDrop;
class Sprite;
struct DragDropReceiverEventArgs;
} // namespace Ruridid

namespace Ruridid::Minigames::Nuts {

/// The basket, on the ground or held by the squirrels.
class BasketAnimator : public Component {
public:
    void SetKeep(bool value);

private:
    Inject<BoolAnimator> _keepAnimator;

    BOOST_DESCRIBE_CLASS(BasketAnimator, (Component), (), (), (_keepAnimator))
};

/// Tells where a draggable nut's picture sits.
class BasketNutAnchor : public Component {
public:
    SceneObject& Anchor() const { return *_anchor; }

private:
    Ref<SceneObject> _anchor;

    BOOST_DESCRIBE_CLASS(BasketNutAnchor, (Component), (), (), (_anchor))
};

/// A nut's spot in the basket, with a picture that shows once a nut is caught.
class NutPlace : public Component {
public:
    /// Appears in the unit's pose, then flies to its spot.
    Promise<> CatchAsync(Ref<SceneObject> unit);

private:
    void OnCreate() override;

    float _delay = 0.3f, _duration = 0.3f;
    Inject<Sprite> _renderer;
    Vec3 _targetPosition, _targetRotation, _targetScale;

    BOOST_DESCRIBE_CLASS(NutPlace, (Component), (), (), (_delay, _duration, _renderer))
};

/// The spots below it, filled in turn and then again from the first.
class NutsPlaces : public Component {
public:
    Promise<> CatchAsync(Ref<SceneObject> unit) { return _places.Dequeue()->CatchAsync(unit); }

private:
    void OnCreate() override;

    RingQueue<Ref<NutPlace>> _places;

    BOOST_DESCRIBE_CLASS(NutsPlaces, (Component), (), (), ())
};

/// Makes the basket catch each accepted nut below this object. Catches may overlap.
class BasketAnimationHandler : public Component {
    void OnCreate() override;
    void OnApplyReceiver(const DragDropReceiverEventArgs& e);
    Promise<> CatchAsync(Ref<DragDrop> dragDrop);

    Inject<NutsPlaces> _places;

    BOOST_DESCRIBE_CLASS(BasketAnimationHandler, (Component), (), (), (_places))
};

/// Settles a unit at its parent's origin.
class NutsCatchPlace : public Component {
public:
    void Catch(SceneObject& unit) const;

private:
    float _catchDuration = 0.1f;

    BOOST_DESCRIBE_CLASS(NutsCatchPlace, (Component), (), (), (_catchDuration))
};

} // namespace Ruridid::Minigames::Nuts
