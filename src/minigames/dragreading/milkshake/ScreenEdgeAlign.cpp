/*
 * Moves an object along the camera's right and up axes until its drawn size and padding sit inside
 * the view's edges. Enabling caches the child renderers and aligns once; each late update aligns
 * again while updateEveryFrame is set. The cache is rebuilt only on enabling or when found empty,
 * so renderers added later count only after CacheRenderers.
 */
#include "minigames/dragreading/milkshake/ScreenEdgeAlign.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"

namespace Ruridid::Minigames::Milkshake {

void ScreenEdgeAlign::OnEnable() {
    CacheRenderers();
    Align();
}

void ScreenEdgeAlign::OnLateUpdate() {
    if (updateEveryFrame)
        Align();
}

void ScreenEdgeAlign::CacheRenderers() {
    _renderers.clear();
    for (Renderer* renderer : Object().FindAllInChildren<Renderer>())
        _renderers.emplace_back(renderer);
}

std::pair<float, float> ScreenEdgeAlign::GetExtents(Vec3 right, Vec3 up) {
    if (_renderers.empty())
        CacheRenderers();
    std::optional<Bounds> bounds;
    for (const Ref<Renderer>& renderer : _renderers) {
        if (!renderer || !renderer->IsEnabled())
            continue;
        const Bounds each = renderer->WorldBounds();
        if (!bounds) {
            bounds = each;
        } else {
            bounds->Include(each.min);
            bounds->Include(each.max);
        }
    }
    // With nothing drawn the half sizes are zero, and the object's own position lands on the
    // padded edge.
    if (!bounds)
        return {0.f, 0.f};
    const Vec3 e = bounds->Extents();
    // Half the box's reach along a slanted axis: half sizes (2, 1, 0) on axis (0.6, 0.8, 0) give
    // 1.2 + 0.8 = 2.
    const auto project = [&](Vec3 axis) {
        return std::abs(axis.x * e.x) + std::abs(axis.y * e.y) + std::abs(axis.z * e.z);
    };
    return {project(right), project(up)};
}

void ScreenEdgeAlign::Align() {
    if (!targetCamera)
        targetCamera = Camera::Main();
    if (!targetCamera)
        return;
    const View view = targetCamera->GetView();
    const Vec3 right = view.Rotation() * Vec3(1, 0, 0), up = view.Rotation() * Vec3(0, 1, 0);
    const Vec3 current = Object().Position();
    Vec3 position = current;
    // A perspective view widens with depth, so there the edges are taken at a set distance;
    // otherwise the object's own distance serves.
    float depth = view.IsPerspective() ? distanceFromCamera : view.DistanceTo(position);
    depth = std::abs(depth);
    if (depth < 0.01f)
        depth = std::abs(distanceFromCamera);
    const Vec3 bottomLeft = view.ViewportToWorld({0, 0, depth}), topRight = view.ViewportToWorld({1, 1, depth});
    float halfW = 0, halfH = 0;
    if (useRendererBounds)
        std::tie(halfW, halfH) = GetExtents(right, up);

    // Changes only the part of the position along the axis: at 3 with target 8 it adds 5.
    const auto place = [&](Vec3 axis, float target) { position += axis * (target - glm::dot(axis, position)); };
    switch (horizontal) {
        case HorizontalEdge::Right: place(right, glm::dot(right, topRight) - halfW - horizontalPadding); break;
        case HorizontalEdge::Left: place(right, glm::dot(right, bottomLeft) + halfW + horizontalPadding); break;
        case HorizontalEdge::Center:
            place(right, (glm::dot(right, bottomLeft) + glm::dot(right, topRight)) * 0.5f);
            break;
        case HorizontalEdge::None: break;
    }
    switch (vertical) {
        case VerticalEdge::Bottom: place(up, glm::dot(up, bottomLeft) + halfH + verticalPadding); break;
        case VerticalEdge::Top: place(up, glm::dot(up, topRight) - halfH - verticalPadding); break;
        case VerticalEdge::Center: place(up, (glm::dot(up, bottomLeft) + glm::dot(up, topRight)) * 0.5f); break;
        case VerticalEdge::None: break;
    }
    // The length is squared, so shifts up to 0.0001 units write nothing.
    if (glm::dot(position - current, position - current) > 1e-8f)
        Object().SetPosition(position);
}

} // namespace Ruridid::Minigames::Milkshake
