#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace Ruridid {

/// A read-only polyline.
class ITovuPoly {
public:
    virtual ~ITovuPoly() = default;

    /// The point at `index`, which is not wrapped.
    virtual Vec3 operator[](int index) const = 0;
    virtual bool IsLoop() const = 0;
    virtual int Count() const = 0;
};

/// A polyline that owns its points.
class TovuPoly : public ITovuPoly {
public:
    explicit TovuPoly(std::vector<Vec3> points) : _points(std::move(points)) {}

    Vec3 operator[](int index) const override;
    bool IsLoop() const override { return loop; }
    int Count() const override { return int(_points.size()); }

    bool loop = false;

private:
    std::vector<Vec3> _points;
};

namespace TovuPolyExtension {

/// Any index brought into the polyline: an open one holds it at its ends; a loop wraps it forwards, and takes every
/// negative one for its last point.
int WrapIndex(const ITovuPoly& poly, int index);
Vec3 GetPoint(const ITovuPoly& poly, int index);

/// The edge nearest to `v`, the first of equals; the point count when `v` lies past an open end or there is no edge.
int GetProjectionEdgeIndex(const ITovuPoly& poly, Vec3 v, float& projectionU, Vec3& projection);
int GetProjectionEdgeIndex(const ITovuPoly& poly, Vec3 v);

} // namespace TovuPolyExtension
} // namespace Ruridid
