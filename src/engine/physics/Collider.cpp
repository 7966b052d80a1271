/*
 * Builds world outlines from local shapes and keeps count of the holds on each collider.
 * WorldOutline asks the subclass for a shape that is already scaled, then only turns and moves it,
 * and nothing is cached between calls. A hold and a collider can be enabled in either order:
 * whichever comes second makes the link through Take.
 */
#include "engine/physics/Collider.h"

#include "engine/base/Errors.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"

namespace Ruridid {

namespace {

constexpr float kSmallestScale = 1e-6f;

} // namespace

Body* Collider::GetBody() const {
    return Object().FindInParents<Body>();
}

Outline Collider::WorldOutline() const {
    const Mat4 toWorld = Object().LocalToWorld();
    const Vec2 right(toWorld[0]), up(toWorld[1]), scale(glm::length(right), glm::length(up));
    // Written as a negation so that a scale that is not a number is refused too.
    if (!(scale.x > kSmallestScale && scale.y > kSmallestScale))
        return {};
    const Vec2 center(toWorld * Vec4(offset, 0, 1));
    Outline outline = ScaledOutline(scale);
    // The scale is already in the points, so it is divided out of the axes here. With an x scale
    // of 3, a local corner at 1 arrives as 3, and right * (3 / 3) puts it 3 units out.
    for (std::vector<Vec2>& path : outline.paths)
        for (Vec2& point : path)
            point = center + right * (point.x / scale.x) + up * (point.y / scale.y);
    return outline;
}

Bounds Collider::WorldBounds() const {
    const Vec3 position = Object().Position();
    const Outline outline = WorldOutline();
    // The box of an outline without paths is infinite and inside out, so the object's position
    // stands in for it.
    if (outline.paths.empty())
        return {position, position};
    const Rect box = outline.Box();
    return {Vec3(box.min, position.z), Vec3(box.max, position.z)};
}

void Collider::OnEnable() {
    // Holds come first, so that the collider is already held when Physics gets to know it.
    for (const SceneObject* object = &Object(); object; object = object->Parent())
        for (ColliderHold* hold : object->FindAll<ColliderHold>())
            if (hold->IsActiveAndEnabled())
                hold->Take(*this);
    Physics::Current().Add(*this);
}

void Collider::OnDisable() {
    Physics::Current().Remove(*this);
}

void ColliderHold::OnEnable() {
    // Inactive colliders are taken as well. Touches are ended once, after the whole subtree is
    // held.
    for (Collider* collider : Object().FindAllInChildren<Collider>(Inactive::Include))
        Take(*collider);
    Physics::Current().EndLostTouches();
}

void ColliderHold::OnDisable() {
    // Each entry stands for exactly one count, so one is given back for each collider that still
    // exists.
    for (const Ref<Collider>& collider : std::exchange(_held, {}))
        if (collider)
            --collider->_holds;
}

void ColliderHold::Take(Collider& collider) {
    // A collider that is switched off and on under the same hold is offered again; counting it
    // twice would leave it held after the release.
    if (std::ranges::find(_held, Ref(&collider)) != _held.end())
        return;
    _held.emplace_back(collider);
    ++collider._holds;
}

void BoxCollider::Validate() {
    if (size == Vec2() && !Object().Find<Renderer>())
        throw ContentError("it needs a size, since its object draws nothing");
}

Outline BoxCollider::ScaledOutline(Vec2 scale) const {
    Rect box = Rect::FromCenter({}, size);
    // The drawn rectangle need not be centred on the object, unlike one made from a size.
    if (size == Vec2())
        if (const Renderer* renderer = Object().Find<Renderer>())
            box = renderer->LocalRect();
    if (box.Width() == 0 || box.Height() == 0)
        return {};
    box = {box.min * scale, box.max * scale};
    return {{{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}}};
}

Outline CircleCollider::ScaledOutline(Vec2 scale) const {
    return {{{Vec2()}}, std::abs(radius) * std::max(scale.x, scale.y)};
}

Outline CapsuleCollider::ScaledOutline(Vec2 scale) const {
    const Vec2 half = glm::abs(size) * scale / 2.f;
    // A size of 1 by 2 at scale 1 gives a radius of 0.5 and a spine from (0, -0.5) to (0, 0.5).
    // With equal sides both points coincide and the shape is a circle.
    const float radius = std::min(half.x, half.y);
    return {{{radius - half, half - radius}}, radius};
}

Outline PolygonCollider::ScaledOutline(Vec2 scale) const {
    Outline outline{paths};
    outline.paths.push_back(points);
    // Fewer than three points enclose no area, and Outline would treat them as a bare point or
    // line.
    std::erase_if(outline.paths, [](const auto& path) { return path.size() < 3; });
    for (std::vector<Vec2>& path : outline.paths)
        for (Vec2& point : path)
            point *= scale;
    return outline;
}

} // namespace Ruridid
