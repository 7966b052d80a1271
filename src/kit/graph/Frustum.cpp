/*
 * Tests boxes against inward-facing planes and halves boxes for the tree that files items by them.
 * Each axis split only supplies an offset and a scale to one shared helper, and the longest-side
 * choice picks among the three.
 */
#include "kit/graph/Frustum.h"

#include "engine/render/Camera.h"

namespace Ruridid {

bool FrustumWorldPlanes::IsVisible(const Bounds& bounds) const {
    return std::ranges::all_of(planes, [&](Vec4 plane) {
        const Vec3 normal(plane);
        // The first dot product and `plane.w` place the centre; the second adds the box's reach
        // along the normal, so the sum speaks for its innermost corner.
        return glm::dot(normal, bounds.Center()) + glm::dot(glm::abs(normal), bounds.Extents()) + plane.w >= 0;
    });
}

namespace FrustumPlanesExtension {

void FromCamera(FrustumWorldPlanes& frustumPlanes, const Camera& camera) {
    frustumPlanes.planes = camera.GetView().FrustumPlanes();
}

} // namespace FrustumPlanesExtension

namespace BoundsSplitExtension {

std::pair<Bounds, Bounds> Split(const Bounds& bounds, Vec3 offset, Vec3 scale) {
    const Vec3 size = bounds.Size() * scale;
    return {Bounds::FromCenter(bounds.Center() + offset, size), Bounds::FromCenter(bounds.Center() - offset, size)};
}

std::pair<Bounds, Bounds> SplitX(const Bounds& bounds) {
    // A side of 8 about 0 gives halves of 4 centred at 2 and -2, which meet at 0.
    return Split(bounds, {bounds.Size().x / 4, 0, 0}, {0.5f, 1, 1});
}

std::pair<Bounds, Bounds> SplitY(const Bounds& bounds) {
    return Split(bounds, {0, bounds.Size().y / 4, 0}, {1, 0.5f, 1});
}

std::pair<Bounds, Bounds> SplitZ(const Bounds& bounds) {
    return Split(bounds, {0, 0, bounds.Size().z / 4}, {1, 1, 0.5f});
}

std::pair<Bounds, Bounds> LongAxisSplit(const Bounds& bounds) {
    const Vec3 size = bounds.Size();
    if (size.x > size.y && size.x > size.z)
        return SplitX(bounds);
    return size.y > size.z ? SplitY(bounds) : SplitZ(bounds);
}

} // namespace BoundsSplitExtension
} // namespace Ruridid
