#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace Ruridid {

/// The camera of the object with this tag, or null.
inline Camera* CameraByTag(std::string_view tag) {
    const SceneObject* object = World::Current().FindWithTag(tag);
    return object ? object->Find<Camera>() : nullptr;
}

/// What the camera sees; without one, what the screen shows.
inline View ViewOf(const Camera* camera) {
    return camera ? camera->GetView() : View::Current();
}

/// Where the line of a ray meets the plane through `point`; the ray's origin when the two are parallel.
inline Vec3 RayOnPlane(const Ray& ray, Vec3 point = {}, Vec3 normal = {0, 0, 1}) {
    const float slope = glm::dot(normal, ray.direction);
    return std::abs(slope) < 1e-30f ? ray.origin : ray.At(glm::dot(normal, point - ray.origin) / slope);
}

} // namespace Ruridid
