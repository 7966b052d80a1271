#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/DrawOrder.h"

namespace Ruridid {

class SpriteMask;

/// Fills a draw list from the live objects: gathers the renderers that are in sight, puts them in draw order and has
/// each add its triangles. Needs no graphics context. Keep one between frames to reuse its memory.
class ScenePass {
public:
    /// A renderer that throws is logged and disabled.
    void Fill(DrawList& list);
    /// The textures of the live renderers that are seen, faded in, but were not in the frame before: a page or dialog
    /// that has begun to open, whose pictures may not have been decoded yet.
    const std::vector<const Texture*>& Woken() const { return _woken; }

private:
    static constexpr int kNone = -1;

    /// What an object inherits.
    struct Context {
        DrawState state;
        int group = 0;
        /// The mask set of the nearest mask that clips its children.
        int window = kNone;
    };

    /// A renderer, or else the group that `context` names.
    struct Item {
        SortKey key;
        Renderer* renderer = nullptr;
        Context context;
    };

    struct Group {
        const SortingGroup* component = nullptr;
        int outer = kNone, maskSet = kNone;
        std::vector<Item> items;
    };

    int OpenGroup(const SortingGroup* component, int outer);
    void Gather(const SceneObject& object, Context context, const View& view);
    /// Which of the object's components may draw or shape drawing, a bit for each; all ones to look at every one.
    uint64_t DrawnOf(const SceneObject& object);
    void AddMask(const SpriteMask& mask, Context& context);
    void Emit(int group, DrawList& list);
    void Emit(const Item& item, DrawList& list);
    int MaskSetOf(int group) const;
    /// False when the set covers nothing.
    bool WriteMasks(int maskSet, DrawList& list);

    /// Those from `_groupCount` on are spare.
    std::vector<Group> _groups;
    int _groupCount = 0;
    std::vector<std::vector<const SpriteMask*>> _maskSets;
    int _writtenMaskSet = kNone;
    std::vector<Renderer*> _renderersHere;
    std::vector<const Texture*> _woken;
    uint64_t _frame = 0;
    /// What DrawnOf worked out for each object in the order of the walk, while the world's structure stays the same.
    struct Drawn {
        const SceneObject* object = nullptr;
        size_t components = 0;
        uint64_t drawn = 0;
    };
    std::vector<Drawn> _drawn;
    size_t _walked = 0;
    uint64_t _drawnVersion = 0;
};

} // namespace Ruridid
