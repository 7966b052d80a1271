/*
 * Works out draw order and inherited draw state from the scene tree alone. DrawOrder::Of settles
 * on one subject, then climbs from group to group, noting a key and a hierarchy path at each
 * level. Two results compare level by level from the outermost in, and a path counts only where
 * the keys are equal. DrawState::Of climbs the same parents on its own, multiplying alpha and
 * narrowing the clip.
 */
#include "engine/render/DrawOrder.h"

#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/scene/World.h"

namespace Ruridid {
namespace {

// Distances 3 and 3.0002 give 6000 and 6000.4, which both round to 6000, so the hierarchy decides
// between them.
constexpr float kDistanceSteps = 2000;

template <class T>
const T* FindEnabled(const SceneObject& object) {
    for (const Component* component : object.Components())
        if (const auto* found = As<const T>(component); found && found->IsEnabled())
            return found;
    return nullptr;
}

/// The nearest enabled group on an object or above it.
const SortingGroup* GroupAround(const SceneObject* object) {
    for (; object; object = object->Parent())
        if (const SortingGroup* group = FindEnabled<SortingGroup>(*object))
            return group;
    return nullptr;
}

// Depth first. Only children are tested for being active, so a search can start from an inactive
// object.
const SceneObject* FirstDrawn(const SceneObject& object) {
    if (FindEnabled<Renderer>(object) || FindEnabled<SortingGroup>(object))
        return &object;
    for (const SceneObject* child : object.Children())
        if (const SceneObject* found = child->IsActive() ? FirstDrawn(*child) : nullptr)
            return found;
    return nullptr;
}

// A parent's path is the beginning of its child's, so with equal keys the child is drawn later.
// The leading 1 puts what lies under the persistent root after everything else.
std::vector<int> PathOf(const SceneObject& object) {
    std::vector<int> path;
    const SceneObject* step = &object;
    for (; step->Parent(); step = step->Parent())
        path.push_back(step->SiblingIndex());
    path.push_back(step == &World::Current().PersistentRoot() ? 1 : 0);
    std::ranges::reverse(path);
    return path;
}

// Recurses to the root before entering anything, so outer scopes act before inner ones.
void ApplyScopes(const SceneObject& object, DrawState& state) {
    if (object.Parent())
        ApplyScopes(*object.Parent(), state);
    state.Enter(object);
}

} // namespace

DrawState DrawState::Of(const SceneObject& object) {
    DrawState state;
    ApplyScopes(object, state);
    return state;
}

void DrawState::Enter(const SceneObject& object) {
    for (const Component* component : object.Components())
        if (const auto* scope = As<const DrawScope>(component))
            scope->Apply(*this);
}

void DrawState::ClipTo(const Rect& rect) {
    clip = clip ? Rect{glm::max(clip->min, rect.min), glm::min(clip->max, rect.max)} : rect;
}

void AlphaGroup::Apply(DrawState& state) const {
    if (IsEnabled())
        state.alpha *= Clamp01(alpha);
}

SortKey SortKey::Of(SortingLayer layer, int order, const SceneObject& object, const SortingGroup* group,
                    const View& view) {
    if (group && !group->SortsByDistance())
        return {layer, order};
    // Negated so that nearer is greater. NaN would compare as unordered with every key, hence the
    // 0.
    const float nearness = -std::round(view.DistanceTo(object.Position()) * kDistanceSteps);
    return {layer, order, std::isnan(nearness) ? 0 : nearness};
}

DrawOrder DrawOrder::Of(const SceneObject& object) {
    const View view = View::Current();
    const SceneObject* drawn = FirstDrawn(object);
    const SceneObject& subject = drawn ? *drawn : object;
    const Renderer* renderer = FindEnabled<Renderer>(subject);
    const SortingGroup* group = GroupAround(&subject);

    DrawOrder result;
    if (renderer || !drawn) {
        const SortingLayer layer = renderer ? renderer->layer : SortingLayer::World;
        result._steps.push_back(
            {SortKey::Of(layer, renderer ? renderer->order : 0, subject, group, view), PathOf(subject)});
    }
    while (group) {
        const SceneObject& owner = group->Object();
        // The search resumes at the parent, since starting at the owner would find the same group
        // again. A detached group ends the climb and so becomes the outermost step.
        const SortingGroup* outer = group->detached ? nullptr : GroupAround(owner.Parent());
        result._steps.push_back({SortKey::Of(group->layer, group->order, owner, outer, view), PathOf(owner)});
        group = outer;
    }
    std::ranges::reverse(result._steps);
    return result;
}

} // namespace Ruridid
