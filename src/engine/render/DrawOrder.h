#pragma once

#include "engine/render/DrawScope.h"

#include <compare>
#include <vector>

namespace Ruridid {

class Renderer;
class View;

/// Where a renderer or a group stands among the members of its own group. Greater is drawn later.
struct SortKey {
    SortingLayer layer = SortingLayer::World;
    int order = 0;
    /// In whole steps, so that rounding cannot reorder things at the same depth.
    float nearness = 0;

    static SortKey Of(SortingLayer layer, int order, const SceneObject& object, const SortingGroup* group,
                      const View& view);

    auto operator<=>(const SortKey&) const = default;
};

/// An object's place in the one order in which the world and the interface are drawn: by layer, then order, then
/// distance, then hierarchy, group by group. Greater is on top. Needs no drawing, so hit tests use it.
class DrawOrder {
public:
    /// The place of the object's own renderer. An object that draws nothing takes the place of the first renderer or
    /// group below it, or else the one that a plain sprite on it would have.
    static DrawOrder Of(const SceneObject& object);

    auto operator<=>(const DrawOrder&) const = default;

private:
    struct Step {
        SortKey key;
        /// Sibling indices from the root down.
        std::vector<int> path;

        auto operator<=>(const Step&) const = default;
    };

    /// From the outermost group in.
    std::vector<Step> _steps;
};

} // namespace Ruridid
