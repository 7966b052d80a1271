#pragma once

#include "engine/base/Math.h"

#include <array>

namespace Ruridid {

/// How the world maps to the screen at one moment. Screen points are pixels from the lower left corner; their z is the
/// distance in front of the camera, which looks along +z unless it is turned.
class View {
public:
    struct Lens {
        bool perspective = false;
        /// Half the visible height: in units, or for a perspective lens in units at a distance of 1.
        float halfHeight = 5;
        float near = -100, far = 1000;
    };

    View(Vec3 position, Quat rotation, const Lens& lens, Vec2 screenSize);

    /// What the main camera sees; in a scene without one, what a standard camera at (0, 0, -10) would.
    static View Current();

    Vec2 ScreenSize() const { return _screenSize; }
    float Aspect() const { return _screenSize.x / _screenSize.y; }
    Vec3 Position() const { return _position; }
    Quat Rotation() const { return _rotation; }
    Vec3 Forward() const { return _forward; }
    bool IsPerspective() const { return _lens.perspective; }
    const Mat4& WorldToClip() const { return _worldToClip; }

    /// How far in front of the camera a point lies.
    float DistanceTo(Vec3 point) const { return glm::dot(point - _position, _forward); }
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// Viewport points are screen points scaled to run from 0 to 1.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    /// Starts on the near plane; its direction has length 1.
    Ray ScreenRay(Vec2 point) const;

    /// The width and height, in units, of what is seen at a distance.
    Vec2 SizeAt(float distance) const;
    /// What an unturned camera sees of the plane at `z`.
    Rect VisibleRect(float z = 0) const;
    /// Left, right, bottom, top, near and far, as (unit normal, offset): inside, dot(normal, point) + offset >= 0.
    const std::array<Vec4, 6>& FrustumPlanes() const { return _planes; }
    /// False only for a box that is wholly out of sight.
    bool Sees(const Bounds& bounds) const;

private:
    Vec3 _position, _forward;
    Quat _rotation;
    Lens _lens;
    Vec2 _screenSize;
    Mat4 _worldToClip;
    std::array<Vec4, 6> _planes;
};

/// The upright box around a box that has been carried through `transform`.
Bounds Transformed(const Bounds& bounds, const Mat4& transform);

} // namespace Ruridid
