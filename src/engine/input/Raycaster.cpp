/*
 * Turns a screen point into a list of hits with the topmost first. Raycast clears the list, lets
 * the subclass's Collect append what the camera's ray meets, and then sorts. Enabling a raycaster
 * enters it in the current Input's list as a plain pointer, so disabling has to erase it again.
 */
#include "engine/input/Raycaster.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/View.h"

namespace Ruridid {
namespace {

int DepthOf(const SceneObject& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

} // namespace

void Raycaster::Raycast(Vec2 screenPosition, std::vector<PointerHit>& hits) {
    hits.clear();
    Collect(View::Current().ScreenRay(screenPosition), hits);
    Sort(hits);
}

void Raycaster::Sort(std::vector<PointerHit>& hits) {
    if (hits.size() < 2)
        return;
    using Rank = std::pair<DrawOrder, int>;
    // Each rank is worked out once per hit rather than in every comparison, because DepthOf climbs
    // to the root. Hits of equal rank keep the order in which Collect found them.
    std::vector<std::pair<Rank, PointerHit>> ranked;
    for (const PointerHit& hit : hits)
        ranked.emplace_back(Rank(DrawOrder::Of(*hit.object), DepthOf(*hit.object)), hit);
    std::ranges::stable_sort(ranked, [](const auto& a, const auto& b) { return a.first > b.first; });
    std::ranges::transform(ranked, hits.begin(), [](const auto& entry) { return entry.second; });
}

void Raycaster::OnEnable() {
    Input::Current()._raycasters.push_back(this);
}

void Raycaster::OnDisable() {
    std::erase(Input::Current()._raycasters, this);
}

void PhysicsRaycaster::Collect(const Ray& ray, std::vector<PointerHit>& hits) {
    // A ray running almost parallel to the planes of constant z would make the division below blow
    // up.
    if (std::abs(ray.direction.z) < 1e-6f)
        return;
    for (Collider* collider : Physics::Current().Colliders()) {
        // A collider lies flat at its object's z. From z -10 with a direction z of 1, an object at
        // z 0 is met at distance 10; a negative distance lies behind the ray's start.
        const float distance = (collider->Object().Position().z - ray.origin.z) / ray.direction.z;
        const Vec3 point = ray.At(distance);
        if (distance >= 0 && collider->catchesPointer && collider->Contains(Vec2(point)))
            hits.push_back({collider->Object(), collider, this, point});
    }
}

bool PhysicsRaycaster::CanReach(const PointerHit& hit) const {
    // Neither the shape nor catchesPointer is asked again, so a hit survives the collider moving
    // away.
    return hit.collider && hit.collider->IsActiveAndEnabled() && !hit.collider->IsHeld();
}

} // namespace Ruridid
