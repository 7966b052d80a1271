#pragma once

#include "engine/scene/Component.h"
#include "minigames/framework/hints/TouchWorldTarget.h"

namespace Ruridid {

class TovuSpline;
class UiRect;
class VirtualFingerConverter;

/// A place on the finger's canvas, worked out anew every frame.
class IVirtualFingerPosition {
public:
    virtual ~IVirtualFingerPosition() = default;
    virtual Vec2 Apply() = 0;
};

/// A way across the finger's canvas, from amount 0 to amount 1.
class IVirtualFingerPath {
public:
    virtual ~IVirtualFingerPath() = default;
    virtual Vec2 Apply(float amount) = 0;
};

/// Keeps the tapping hand on its target, or where a destroyed target last was.
class VirtualFingerPosition : public Component {
public:
    void SetTarget(UiRect& position, float rotation);
    /// Null stands for the middle of the canvas.
    void SetTarget(std::shared_ptr<TouchWorldTarget> position, float rotation);

private:
    void OnLateUpdate() override;

    Ref<UiRect> _virtualFingerTransform;
    Ref<VirtualFingerConverter> _converter;
    std::unique_ptr<IVirtualFingerPosition> _actualPosition;

    BOOST_DESCRIBE_CLASS(VirtualFingerPosition, (Component), (), (), (_virtualFingerTransform, _converter))
};

/// Keeps the dragging hand on its path, as far along as the finger's animation has driven `_amount`.
class VirtualFingerPathAmount : public Component {
public:
    /// Follows both objects; without either, the hand is in the middle of the canvas.
    void SetPoints(Ref<SceneObject> start, Ref<SceneObject> finish);
    /// Takes the spline as it is now.
    void SetSpline(const TovuSpline& spline);

private:
    void OnLateUpdate() override;

    Ref<UiRect> _virtualFingerTransform;
    float _amount = 0;
    Ref<VirtualFingerConverter> _converter;
    std::unique_ptr<IVirtualFingerPath> _path;

    BOOST_DESCRIBE_CLASS(VirtualFingerPathAmount, (Component), (), (), (_virtualFingerTransform, _amount, _converter))
};

} // namespace Ruridid
