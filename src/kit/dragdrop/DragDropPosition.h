#pragma once

#include "engine/scene/Component.h"
#include "kit/movers/LerpEntry.h"

namespace Ruridid {

/// Where a draggable item is meant to be, which need not yet be where it is.
class IDragDropPosition {
public:
    virtual ~IDragDropPosition() = default;

    virtual Vec3 GetPosition() const = 0;
    virtual void SetPosition(Vec3 position) = 0;
    /// Makes the item jump there.
    virtual void ApplyPositionImmediately() = 0;
};

/// Moves an object at once: what a DragDrop without a position component uses.
class DragDropPositionTransform : public IDragDropPosition {
public:
    explicit DragDropPositionTransform(SceneObject& object) : _transform(object) {}

    Vec3 GetPosition() const override { return _transform->Position(); }
    void SetPosition(Vec3 position) override { _transform->SetPosition(position); }
    void ApplyPositionImmediately() override {}

private:
    Ref<SceneObject> _transform;
};

/// A component through which a DragDrop moves its item.
class DragDropPosition : public Component, public IDragDropPosition {
    BOOST_DESCRIBE_CLASS(DragDropPosition, (Component), (), (), ())
};

/// Glides after the wanted position while enabled, and holds the item there. Disable it to move the item by other
/// means: when enabled again, it wants the item wherever that then is.
class DragDropGlide : public DragDropPosition {
public:
    Vec3 GetPosition() const override { return Entry().GetTarget().GetLerpPosition(); }
    void SetPosition(Vec3 position) override { Entry().GetTarget().SetLerpPosition(position); }
    void ApplyPositionImmediately() override { Entry().Apply(); }

protected:
    void OnEnable() override;
    virtual std::shared_ptr<ILerpClient<Vec3>> MakeClient() const;

private:
    void OnUpdate() override;
    LerpEntry<Vec3>& Entry() const;

    std::shared_ptr<LerpConfig> _lerpConfig = std::make_shared<LerpConfig>();
    mutable std::optional<LerpEntry<Vec3>> _entry;

    BOOST_DESCRIBE_CLASS(DragDropGlide, (DragDropPosition), (), (), (_lerpConfig))
};

/// Glides the object's world position.
class DragDropLerpPosition : public DragDropGlide {
    BOOST_DESCRIBE_CLASS(DragDropLerpPosition, (DragDropGlide), (), (), ())
};

/// Glides the anchored position of the object's UiRect, and makes its DragDrop measure in canvas units.
class UIDragDropLerpPosition : public DragDropGlide {
    std::shared_ptr<ILerpClient<Vec3>> MakeClient() const override;

    BOOST_DESCRIBE_CLASS(UIDragDropLerpPosition, (DragDropGlide), (), (), ())
};

/// Glides the object's world position to a point part of the way from the wanted one to a snap point, if it has one.
class DragDropLerpSnapPosition : public DragDropGlide {
public:
    void SetPosition(Vec3 position) override { SetTarget(position); }
    void SetTarget(Vec3 value);
    void SetSnap(Ref<SceneObject> snap);

private:
    void OnEnable() override;

    float _snapLevel = 0.25f;
    Ref<SceneObject> _snap;
    Vec3 _target;

    BOOST_DESCRIBE_CLASS(DragDropLerpSnapPosition, (DragDropGlide), (), (), (_snapLevel))
};

/// Switches every DragDropLerpPosition on and below its object on and off along with itself.
class DragDropLerpGroup : public Component {
    void OnEnable() override { Switch(true); }
    void OnDisable() override { Switch(false); }
    void Switch(bool enabled);

    BOOST_DESCRIBE_CLASS(DragDropLerpGroup, (Component), (), (), ())
};

} // namespace Ruridid
