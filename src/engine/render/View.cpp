/*
 * Works out a camera's clip matrix and six frustum planes once, then converts points between
 * world, viewport and screen. The conversions rest on SizeAt and carry the distance in z, which
 * the way back needs to undo the perspective. Sees tests boxes against the stored planes.
 */
#include "engine/render/View.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Ruridid {

View::View(Vec3 position, Quat rotation, const Lens& lens, Vec2 screenSize)
    : _position(position),
      _forward(rotation * Vec3(0, 0, 1)),
      _rotation(rotation),
      _lens(lens),
      _screenSize(glm::max(screenSize, Vec2(1))) {
    // Must come before SizeAt is first called, which reads `_lens`; a zero height would later be
    // divided by.
    _lens.halfHeight = std::max(_lens.halfHeight, 1e-4f);
    const Vec2 half = SizeAt(1) * 0.5f;
    // At distance 1, half the height is the tangent of half the angle: a half height of 1 gives 90
    // degrees.
    const Mat4 projection = lens.perspective
                                ? glm::perspectiveLH_NO(2 * std::atan(half.y), Aspect(), lens.near, lens.far)
                                : glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, lens.near, lens.far);
    _worldToClip = projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);

    const Mat4 rows = glm::transpose(_worldToClip);
    for (int i = 0; i < 6; ++i) {
        // A point is inside while -w <= x, y, z <= w in clip space, so each pair of planes is the
        // last row plus or minus one other.
        const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        _planes[i] = plane / glm::length(Vec3(plane));
    }
}

Vec2 View::SizeAt(float distance) const {
    return Vec2(Aspect(), 1) * (2 * _lens.halfHeight * (_lens.perspective ? distance : 1));
}

Vec3 View::WorldToViewport(Vec3 point) const {
    const Vec3 local = glm::conjugate(_rotation) * (point - _position);
    // A perspective view has no size at the camera's own depth, so the division is avoided.
    if (_lens.perspective && local.z == 0)
        return {};
    // With an orthographic half height of 5, a point 2.5 above the centre gives 2.5 / 10 + 0.5 =
    // 0.75.
    return {Vec2(local) / SizeAt(local.z) + 0.5f, local.z};
}

Vec3 View::ViewportToWorld(Vec3 point) const {
    return _position + _rotation * Vec3((Vec2(point) - 0.5f) * SizeAt(point.z), point.z);
}

Vec3 View::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(_screenSize, 1);
}

Vec3 View::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(point / Vec3(_screenSize, 1));
}

Ray View::ScreenRay(Vec2 point) const {
    const Vec3 direction = _lens.perspective ? glm::normalize(ScreenToWorld({point, 1}) - _position) : _forward;
    return {ScreenToWorld({point, _lens.near}), direction};
}

Rect View::VisibleRect(float z) const {
    return Rect::FromCenter(Vec2(_position), SizeAt(z - _position.z));
}

bool View::Sees(const Bounds& bounds) const {
    const Vec3 center = bounds.Center(), extents = bounds.Extents();
    return std::ranges::none_of(_planes, [&](const Vec4& plane) {
        // Takes the corner farthest along the plane's normal: if even that is outside, the whole
        // box is.
        return glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), extents) + plane.w < 0;
    });
}

Bounds Transformed(const Bounds& bounds, const Mat4& transform) {
    const Vec3 center(transform * Vec4(bounds.Center(), 1)), extents = glm::abs(bounds.Extents());
    // Sums how far each turned axis reaches: extents (1, 1, 0) turned 45 degrees about z reach
    // 1.41 in x and y.
    const Vec3 reach = glm::abs(Vec3(transform[0])) * extents.x + glm::abs(Vec3(transform[1])) * extents.y +
                       glm::abs(Vec3(transform[2])) * extents.z;
    return {center - reach, center + reach};
}

} // namespace Ruridid
