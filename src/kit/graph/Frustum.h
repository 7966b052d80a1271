#pragma once

#include "engine/base/Math.h"

#include <array>
#include <concepts>
#include <utility>

namespace Ruridid {

class Camera;

/// The six planes around what a camera sees, each as (normal, offset) with the normal pointing inwards.
struct FrustumWorldPlanes {
    std::array<Vec4, 6> planes;

    /// True unless the box lies wholly behind one of the planes.
    bool IsVisible(const Bounds& bounds) const;
};

namespace FrustumPlanesExtension {
void FromCamera(FrustumWorldPlanes& frustumPlanes, const Camera& camera);
} // namespace FrustumPlanesExtension

/// Halves of a box; the first lies on the positive side.
namespace BoundsSplitExtension {
std::pair<Bounds, Bounds> Split(const Bounds& bounds, Vec3 offset, Vec3 scale);
std::pair<Bounds, Bounds> SplitX(const Bounds& bounds);
std::pair<Bounds, Bounds> SplitY(const Bounds& bounds);
std::pair<Bounds, Bounds> SplitZ(const Bounds& bounds);
/// Across the longest side; among equals z goes before y, and y before x.
std::pair<Bounds, Bounds> LongAxisSplit(const Bounds& bounds);
} // namespace BoundsSplitExtension

/// Something with an upright box around it.
class IAabb {
public:
    virtual ~IAabb() = default;
    virtual Bounds GetBounds() const = 0;

    /// The IAabb that `value` is or points at; null for a value without a box.
    template <class T>
    static const IAabb* Of(const T& value) {
        if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<const IAabb*>(&value);
        else if constexpr (requires { *value; })
            return value ? Of(*value) : nullptr;
        else
            return nullptr;
    }
};

template <class T>
class IAabbCheck {
public:
    virtual ~IAabbCheck() = default;
    virtual bool Contains(const Bounds& bounds, const T& value) const = 0;
};

template <class T>
class IFrustumCheck {
public:
    virtual ~IFrustumCheck() = default;
    virtual bool IsVisible(const FrustumWorldPlanes& frustum, const T& value) const = 0;
};

/// A box contains a value when it holds all of the value's box, or when the value has none.
template <class T>
class AabbCheck : public IAabbCheck<T> {
public:
    bool Contains(const Bounds& bounds, const T& value) const override {
        const IAabb* aabb = IAabb::Of(value);
        if (!aabb)
            return true;
        const Bounds box = aabb->GetBounds();
        return glm::all(glm::greaterThanEqual(box.min, bounds.min)) &&
               glm::all(glm::lessThanEqual(box.max, bounds.max));
    }
};

/// A value is visible when its box is, or when it has none.
template <class T>
class FrustumCheckAabb : public IFrustumCheck<T> {
public:
    bool IsVisible(const FrustumWorldPlanes& frustum, const T& value) const override {
        const IAabb* aabb = IAabb::Of(value);
        return !aabb || frustum.IsVisible(aabb->GetBounds());
    }
};

} // namespace Ruridid
