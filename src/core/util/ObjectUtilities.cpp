/*
 * Offers shortcuts for scene objects, bodies, renderers and interface rectangles. Most coordinate
 * setters read the whole position, replace one part and write it back. The visibility count
 * projects a rectangle's corners through a view and counts those inside the screen; its camera
 * overload merely fetches the view first.
 */
#include "core/util/ObjectUtilities.h"

#include "core/util/Extensions.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRect.h"

namespace Ruridid {

void SetX(SceneObject& object, float x) {
    object.SetPosition(WithX(object.Position(), x));
}

void SetY(SceneObject& object, float y) {
    object.SetPosition(WithY(object.Position(), y));
}

void SetZ(SceneObject& object, float z) {
    object.SetPosition(WithZ(object.Position(), z));
}

void SetXY(SceneObject& object, float x, float y) {
    object.SetPosition(Vec2(x, y));
}

void SetLocalX(SceneObject& object, float x) {
    object.SetLocalPosition(WithX(object.LocalPosition(), x));
}

void SetLocalY(SceneObject& object, float y) {
    object.SetLocalPosition(WithY(object.LocalPosition(), y));
}

void SetLocalZ(SceneObject& object, float z) {
    object.SetLocalPosition(WithZ(object.LocalPosition(), z));
}

void SetX(Body& body, float x) {
    body.SetPosition(WithX(body.Position(), x));
}

void SetY(Body& body, float y) {
    body.SetPosition(WithY(body.Position(), y));
}

// Lays the object exactly onto its parent: no offset, no rotation and a scale of 1.
void LocalIdentity(SceneObject& object) {
    object.SetLocalPosition(Vec3(0));
    object.SetLocalScale(1);
    object.SetLocalEuler(Vec3(0));
}

void DestroyAllChildren(SceneObject& object) {
    for (SceneObject* child : std::views::reverse(object.Children()))
        child->Destroy();
}

SceneObject* FindDeepChild(SceneObject& parent, std::string_view name) {
    return parent.Name() == name ? &parent : parent.FindDescendant(name);
}

void SetAlpha(Renderer& renderer, float alpha) {
    renderer.color.a = alpha;
}

Bounds GetWorldBounds(const UiRect& rect) {
    const std::array<Vec3, 4> corners = rect.WorldCorners();
    // Starting from a corner and not from an empty box at zero keeps the world's origin out of the
    // result.
    Bounds bounds{corners[0], corners[0]};
    for (Vec3 corner : corners)
        bounds.Include(corner);
    return bounds;
}

int CountCornersVisibleFrom(const UiRect& rect, const Camera& camera) {
    return CountCornersVisibleFrom(rect, camera.GetView());
}

int CountCornersVisibleFrom(const UiRect& rect, const View& view) {
    return int(std::ranges::count_if(rect.WorldCorners(), [&](Vec3 corner) {
        const Vec2 point = view.WorldToScreen(corner);
        // On a screen 100 wide, an x of 0 counts and an x of 100 does not.
        return point.x >= 0 && point.y >= 0 && point.x < view.ScreenSize().x && point.y < view.ScreenSize().y;
    }));
}

Vec3 ScreenToWorld(const Camera& camera, Vec3 screenPoint) {
    const View view = camera.GetView();
    const Ray ray = view.ScreenRay(screenPoint);
    const float approach = glm::dot(view.Forward(), ray.direction);
    // The ray runs almost parallel to the plane, so the division below would give a huge or
    // infinite distance; the ray's origin stands in for the missing meeting point.
    if (std::abs(approach) < 1e-6f)
        return ray.origin;
    // Both depths are measured along the view's forward axis. Looking along +z from z = -10 with a
    // straight ray and a wanted depth of 0, the distance is (0 + 10) / 1 = 10.
    return ray.At((screenPoint.z - glm::dot(view.Forward(), ray.origin)) / approach);
}

} // namespace Ruridid
