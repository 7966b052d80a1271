#pragma once

#include "engine/scene/Component.h"

namespace Ruridid {

class Camera;
class UiRect;

/// Finds where on a canvas something is seen. Its results are anchored positions, counted from the canvas's centre.
class VirtualFingerConverter : public Component {
public:
    Vec2 WorldToCanvasCenterAnchor(Vec3 worldPosition) const;
    /// The rectangle's centre, whatever its pivot.
    Vec2 UIToCanvasCenterAnchor(const UiRect& rect) const;

private:
    void OnCreate() override;

    Ref<UiRect> _canvasRect;
    /// Without a camera of this tag, the one that draws is used.
    std::string _cameraTag = "MainCamera";
    Ref<Camera> _mainCamera;

    BOOST_DESCRIBE_CLASS(VirtualFingerConverter, (Component), (), (), (_canvasRect, _cameraTag))
};

} // namespace Ruridid
