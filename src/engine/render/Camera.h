#pragma once

#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace Ruridid {

/// Looks along its object's +z. It shows `size` units above and below its centre, and more on a window narrower than
/// 16:9, so that the 16:9 middle is always wholly visible. Screen points are as in View.
class Camera : public Component {
public:
    /// The background unless a camera says otherwise.
    static constexpr Color kSky = Color::FromRgb(0x6CC8F7);

    /// The camera that draws: the one enabled last. Null when there is none; View::Current() works even then.
    static Camera* Main();

    View GetView() const;
    float Aspect() const { return GetView().Aspect(); }
    Vec3 WorldToScreen(Vec3 point) const { return GetView().WorldToScreen(point); }
    Vec3 ScreenToWorld(Vec3 point) const { return GetView().ScreenToWorld(point); }
    Ray ScreenRay(Vec2 point) const { return GetView().ScreenRay(point); }

    /// Half the height that an orthographic camera shows in the present window.
    float OrthographicSize() const;
    /// Shows exactly this half height from now on, whatever the window's shape.
    void SetOrthographicSize(float halfHeight);

    float size = 5;
    bool keepWidth = true;
    bool perspective = false;
    /// From bottom to top, in degrees.
    float fieldOfView = 53.1301f;
    Color background = kSky;

protected:
    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(Camera, (Component), (size, keepWidth, perspective, fieldOfView, background), (), ())
};

} // namespace Ruridid
