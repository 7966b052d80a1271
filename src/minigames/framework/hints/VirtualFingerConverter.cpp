/*
 * Projects world positions through a camera's viewport onto a canvas.
 */
#include "minigames/framework/hints/VirtualFingerConverter.h"

#include "engine/render/Camera.h"
#include "engine/render/View.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"

namespace Ruridid {

void VirtualFingerConverter::OnCreate() {
    if (const SceneObject* tagged = World::Current().FindWithTag(_cameraTag))
        _mainCamera = tagged->Find<Camera>();
}

Vec2 VirtualFingerConverter::WorldToCanvasCenterAnchor(Vec3 worldPosition) const {
    const View view = _mainCamera ? _mainCamera->GetView() : View::Current();
    // Subtracting a half moves the origin to the centre before scaling: on a 1920 by 1080 canvas,
    // viewport point (0.75, 0.5) becomes (480, 0).
    return _canvasRect->Size() * (Vec2(view.WorldToViewport(worldPosition)) - 0.5f);
}

Vec2 VirtualFingerConverter::UIToCanvasCenterAnchor(const UiRect& rect) const {
    return WorldToCanvasCenterAnchor(rect.WorldCenter());
}

} // namespace Ruridid
