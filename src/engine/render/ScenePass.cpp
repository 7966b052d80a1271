/*
 * Walks the scene and persistent trees, sorts what it finds and has the renderers add their
 * triangles to a draw list. Gather files renderers and inner groups under their group, and masks
 * into sets, passing a copied context down to children. Emit then starts from group 0, the root of
 * all others, and goes into inner groups as it meets them. Gathering must be over first, because a
 * mask found late in the walk still counts for its whole group. Groups, mask sets and woken
 * textures are rebuilt in each Fill, while the results of DrawnOf are kept between frames.
 */
#include "engine/render/ScenePass.h"

#include "engine/base/Log.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/App.h"
#include "engine/scene/World.h"

#include <bit>

namespace Ruridid {

void ScenePass::Fill(DrawList& list) {
    _groupCount = 0;
    _maskSets.clear();
    _writtenMaskSet = kNone;
    _woken.clear();
    _frame = Time::Frame() + 1;
    _walked = 0;
    if (const uint64_t version = World::Current().StructureVersion(); std::exchange(_drawnVersion, version) != version)
        _drawn.clear();
    OpenGroup(nullptr, kNone);
    Gather(World::Current().SceneRoot(), {}, list.GetView());
    Gather(World::Current().PersistentRoot(), {}, list.GetView());
    Emit(0, list);
}

int ScenePass::OpenGroup(const SortingGroup* component, int outer) {
    // Growing the vector can move the groups, so a reference to one must not be held across this
    // call. Spare groups keep the capacity of their items.
    if (_groupCount == int(_groups.size()))
        _groups.emplace_back();
    Group& group = _groups[_groupCount];
    group.component = component;
    group.outer = outer;
    group.maskSet = kNone;
    group.items.clear();
    return _groupCount++;
}

uint64_t ScenePass::DrawnOf(const SceneObject& object) {
    // Most components of a scene draw nothing, and looking at each of them in every frame costs a cache miss apiece.
    // Which ones do depends only on their classes, so it is kept for each object in the order of the walk, and worked
    // out again where the walk meets another object or the object has another number of components. A component can
    // be taken away, or an object destroyed, only by changing the world's structure, and that forgets it all.
    const std::vector<Component*>& components = object.Components();
    const size_t at = _walked++;
    if (at == _drawn.size())
        _drawn.emplace_back();
    Drawn& kept = _drawn[at];
    if (kept.object == &object && kept.components == components.size())
        return kept.drawn;
    uint64_t found = 0;
    // Past 63 components (never seen in a scene) each is looked at in every frame.
    if (components.size() >= 64) {
        // All ones cannot be mistaken for a real result, which uses at most the lowest 63 bits.
        found = ~uint64_t(0);
    } else {
        for (size_t i = 0; i < components.size(); ++i) {
            const Component* component = components[i];
            if (As<const Renderer>(component) || As<const DrawScope>(component) ||
                typeid(*component) == typeid(SpriteMask))
                found |= uint64_t(1) << i;
        }
    }
    kept = {&object, components.size(), found};
    return found;
}

void ScenePass::Gather(const SceneObject& object, Context context, const View& view) {
    if (!object.IsActiveInHierarchy())
        return;
    const SortingGroup* group = nullptr;
    const SpriteMask* mask = nullptr;
    // Shared by the whole walk and cleared for each object, so it must be used up before the
    // children are visited.
    _renderersHere.clear();
    const auto look = [&](Component* component) {
        if (auto* renderer = As<Renderer>(component)) {
            if (renderer->IsActiveAndEnabled())
                _renderersHere.push_back(renderer);
        } else if (const auto* scope = As<const DrawScope>(component)) {
            // Changes this call's own copy of the context, which reaches the object's renderers
            // and children but not its siblings.
            scope->Apply(context.state);
            if (!group && scope->IsEnabled())
                group = As<const SortingGroup>(component);
        } else if (typeid(*component) == typeid(SpriteMask)) {
            mask = static_cast<const SpriteMask*>(component);
        }
    };
    const std::vector<Component*>& components = object.Components();
    if (const uint64_t drawn = DrawnOf(object); drawn == ~uint64_t(0)) {
        for (Component* component : components)
            look(component);
    } else {
        // Clears the lowest set bit each time: 10100 in binary visits component 2, then 4. The
        // order matters, since the first enabled sorting group wins.
        for (uint64_t left = drawn; left; left &= left - 1)
            look(components[std::countr_zero(left)]);
    }

    if (group) {
        // A detached group is sorted directly among the items of group 0, whatever groups surround
        // it.
        const int outer = group->detached ? 0 : context.group;
        context.group = OpenGroup(group, outer);
        const SortKey key = SortKey::Of(group->layer, group->order, object, _groups[outer].component, view);
        _groups[outer].items.push_back({key, nullptr, context});
    }
    const bool seen = !context.state.hidden && context.state.alpha > 0;
    for (Renderer* renderer : _renderersHere) {
        const Picture* picture = renderer->ShownPicture();
        if (!picture)
            continue;
        const Texture& texture = *picture->GetTexture();
        texture.letGo = false;
        if (seen && renderer->color.a > 0) {
            // With `_frame` at 9, a texture last live in frame 7 is woken and one from frame 8 is
            // not. A second renderer with the same texture reads back 9, so the texture is listed
            // once.
            if (std::exchange(texture.lastLiveFrame, _frame) + 1 < _frame)
                _woken.push_back(&texture);
        } else {
            texture.lastFadedFrame = _frame;
        }
    }
    if (seen) {
        Group& around = _groups[context.group];
        for (Renderer* renderer : _renderersHere)
            around.items.push_back(
                {SortKey::Of(renderer->layer, renderer->order, object, around.component, view), renderer, context});
    }
    // Comes after the object's own renderers have copied the context, so a mask that clips
    // children does not clip them.
    if (mask)
        AddMask(*mask, context);
    for (const SceneObject* child : object.Children())
        Gather(*child, context, view);
}

void ScenePass::AddMask(const SpriteMask& mask, Context& context) {
    // A disabled mask that clips children leaves the outer window in force. A disabled one of the
    // other kind still opens a set for its group, and MaskSetOf stops at that set even if it is
    // empty.
    if (mask.clipsChildren && !mask.IsEnabled())
        return;
    int& maskSet = mask.clipsChildren ? context.window : _groups[context.group].maskSet;
    if (mask.clipsChildren || maskSet == kNone) {
        maskSet = int(_maskSets.size());
        _maskSets.emplace_back();
    }
    if (mask.IsEnabled())
        _maskSets[maskSet].push_back(&mask);
}

int ScenePass::MaskSetOf(int group) const {
    // Goes outwards to the nearest group with a set, so an inner group's masks replace the outer
    // ones rather than add to them.
    while (group != kNone && _groups[group].maskSet == kNone)
        group = _groups[group].outer;
    return group == kNone ? kNone : _groups[group].maskSet;
}

bool ScenePass::WriteMasks(int maskSet, DrawList& list) {
    if (maskSet == kNone)
        return false;
    // Only the last set written is remembered; going back to an earlier one writes it again.
    if (maskSet == _writtenMaskSet)
        return true;
    const size_t before = list.Indices().size();
    const DrawList::Style style{.maskUse = DrawList::MaskUse::Write, .mask = maskSet};
    for (const SpriteMask* mask : _maskSets[maskSet]) {
        list.Begin(mask->Object().LocalToWorld(), nullptr, {}, 1, &style, mask);
        mask->Draw(list);
    }
    if (list.Indices().size() == before)
        return false;
    _writtenMaskSet = maskSet;
    return true;
}

void ScenePass::Emit(int group, DrawList& list) {
    std::vector<Item>& items = _groups[group].items;
    // Stable, so that items with equal keys keep the order of the walk.
    if (!std::ranges::is_sorted(items, {}, &Item::key))
        std::ranges::stable_sort(items, {}, &Item::key);
    for (const Item& item : items) {
        if (!item.renderer) {
            // The inner group is drawn whole here, so nothing from outside can fall between its
            // items.
            Emit(item.context.group, list);
            continue;
        }
        try {
            Emit(item, list);
        } catch (...) {
            Log::Exception("Drawing " + item.renderer->Describe());
            // Once disabled, it is passed over by the next Gather, so it does not throw again in
            // every frame.
            item.renderer->SetEnabled(false);
        }
    }
}

void ScenePass::Emit(const Item& item, DrawList& list) {
    Renderer& renderer = *item.renderer;
    const Context& context = item.context;
    if (renderer.color.a <= 0)
        return;
    const Bounds bounds = renderer.WorldBounds();
    if (!list.GetView().Sees(bounds) || (context.state.clip && !context.state.clip->Overlaps(bounds.Flat())))
        return;

    DrawList::Style style{.clip = context.state.clip};
    // Inside a window its set is used instead of the group's, and a renderer with no masking
    // counts as inside. When the set covers nothing, inside renderers are skipped and outside ones
    // are drawn without a mask.
    if (renderer.masking != Masking::None || context.window != kNone) {
        const int maskSet = context.window != kNone ? context.window : MaskSetOf(context.group);
        const bool inside = renderer.masking != Masking::Outside;
        if (WriteMasks(maskSet, list)) {
            style.maskUse = inside ? DrawList::MaskUse::Inside : DrawList::MaskUse::Outside;
            style.mask = maskSet;
        } else if (inside) {
            return;
        }
    }
    // Must follow WriteMasks, which begins shares of its own in the same list.
    list.Begin(renderer.Object().LocalToWorld(), renderer.material.get(), renderer.color, context.state.alpha, &style,
               &renderer);
    renderer.Draw(list);
}

} // namespace Ruridid
