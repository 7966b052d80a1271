#pragma once

#include "engine/render/StillLayers.h"

#include <span>
#include <vector>

namespace Ruridid {

/// Chooses which regions of a frame draw what lies above their kept layers together rather than each by itself.
///
/// Regions that together make up one box can each draw only up to the highest of their cuts, and leave the rest to one
/// pass over the whole box: each pixel gets the same batches in the same order, but a layer that spans them all, as a
/// veil or a page over the screen, is one call rather than one for each region. Where the regions do not make up one
/// box, some of them may still: those are grouped, as long as a group costs fewer calls than its regions did apart.
class SharedPasses {
public:
    /// A box made up of regions, and the first batch that is drawn over all of it at once.
    struct Pass {
        PixelBox box;
        uint32_t from = 0;

        bool operator==(const Pass&) const = default;
    };

    /// Groups the regions of the plan. `batchBoxes` tell where each batch of the list may draw.
    void Plan(std::span<const StillLayers::Region> regions, std::span<const PixelBox> batchBoxes);
    /// For each region, the batch at which its own pass ends: the count of batches for one drawn by itself.
    std::span<const uint32_t> Ends() const { return _ends; }
    /// The passes over groups of regions, drawn after those of the regions; their boxes are apart.
    std::span<const Pass> Passes() const { return _passes; }

private:
    struct Group {
        PixelBox box;
        int64_t area = 0;
        uint32_t from = 0;
        std::vector<uint32_t> regions;
        int64_t cost = 0;
    };

    /// What drawing the regions as one group costs, in calls.
    int64_t CostOf(const Group& group) const;
    /// The batches from `from` on that may draw in the box.
    int64_t CallsOver(const PixelBox& box, uint32_t from) const;
    Group Joined(const Group& a, const Group& b) const;

    std::span<const StillLayers::Region> _regions;
    std::span<const PixelBox> _batchBoxes;
    /// For each region, how many batches before each one may draw in it.
    std::vector<int32_t> _below;
    std::vector<Group> _groups;
    std::vector<uint32_t> _ends;
    std::vector<Pass> _passes;
};

} // namespace Ruridid
