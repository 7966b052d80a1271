/*
 * Turns the camera enabled last into a View, worked out afresh at each call from its object and
 * the screen size. Enabling and disabling keep up the list, reached through the App, that this
 * choice rests on. While the list is empty, a fixed view stands in.
 */
#include "engine/render/Camera.h"

#include "engine/scene/App.h"

namespace Ruridid {
namespace {

constexpr float kDesignAspect = 16.f / 9;
constexpr float kPerspectiveNear = 0.3f;

struct EnabledCameras {
    std::vector<Camera*> list;
};

/// How much more height must show for the width of a 16:9 view to fit.
float Widening() {
    const Vec2 screen = App::Current().ScreenSize();
    // At 1024x768 this gives 1.333, so a size of 5 shows 6.67; at 16:9 or wider it stays 1.
    return std::max(1.f, kDesignAspect * screen.y / screen.x);
}

} // namespace

View View::Current() {
    if (const Camera* camera = Camera::Main())
        return camera->GetView();
    return View({0, 0, -10}, {}, {.halfHeight = Lens().halfHeight * Widening()}, App::Current().ScreenSize());
}

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = App::Current().Get<EnabledCameras>().list;
    return cameras.empty() ? nullptr : cameras.back();
}

View Camera::GetView() const {
    View::Lens lens{.halfHeight = OrthographicSize()};
    if (perspective) {
        const float halfHeight = std::tan(glm::radians(std::clamp(fieldOfView, 1.f, 179.f) / 2));
        // A tangent, so 53.1301 degrees gives 0.5; the clamp keeps it above zero and finite.
        lens = {.perspective = true, .halfHeight = halfHeight * (keepWidth ? Widening() : 1), .near = kPerspectiveNear};
    }
    return View(Object().Position(), Object().Rotation(), lens, App::Current().ScreenSize());
}

float Camera::OrthographicSize() const {
    return keepWidth ? size * Widening() : size;
}

void Camera::SetOrthographicSize(float halfHeight) {
    size = halfHeight;
    keepWidth = false;
}

void Camera::OnEnable() {
    App::Current().Get<EnabledCameras>().list.push_back(this);
}

void Camera::OnDisable() {
    // The others keep their order, so the one enabled before it draws again.
    std::erase(App::Current().Get<EnabledCameras>().list, this);
}

} // namespace Ruridid
