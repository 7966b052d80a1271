/*
 * Maps screen positions, along the view's ray through them, to a plane of constant z or to an
 * object's own x and y.
 */
#include "engine/input/Pointer.h"

#include "engine/render/View.h"
#include "engine/scene/SceneObject.h"

namespace Ruridid {

Vec3 PointerEvent::WorldPosition(float z) const {
    return ScreenToPlane(position, z);
}

Vec3 ScreenToPlane(Vec2 screenPosition, float z) {
    const Ray ray = View::Current().ScreenRay(screenPosition);
    // A ray nearly parallel to the plane would divide by almost zero, so its origin's x and y are
    // used instead.
    const float distance = std::abs(ray.direction.z) > 1e-6f ? (z - ray.origin.z) / ray.direction.z : 0;
    return {Vec2(ray.At(distance)), z};
}

std::optional<Vec2> ScreenToLocal(const SceneObject& object, Vec2 screenPosition) {
    return RayToLocal(object, View::Current().ScreenRay(screenPosition));
}

std::optional<Vec2> RayToLocal(const SceneObject& object, const Ray& ray) {
    const Mat4& toWorld = object.LocalToWorld();
    const Vec3 right(toWorld[0]), up(toWorld[1]), offset = ray.origin - Vec3(toWorld[3]);
    const Vec3 acrossUp = glm::cross(up, ray.direction), acrossRight = glm::cross(ray.direction, right);
    // Solves offset + t * direction = x * right + y * up by Cramer's rule, without working out t.
    // A determinant near zero means that the ray runs along the object's plane or that the object
    // is scaled flat.
    const float determinant = glm::dot(right, acrossUp);
    if (std::abs(determinant) < 1e-12f)
        return std::nullopt;
    return Vec2(glm::dot(offset, acrossUp), glm::dot(offset, acrossRight)) / determinant;
}

} // namespace Ruridid
