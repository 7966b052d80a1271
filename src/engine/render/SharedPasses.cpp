/*
 * Weighs drawing regions by themselves against sharing one pass for their upper batches, in draw
 * calls. Plan fills a table of running batch counts, from which CostOf prices groups, then merges
 * groups two at a time while that spares calls, and at last tries all regions as one. The groups
 * that result give the end of each region's own pass and the list of shared passes.
 */
#include "engine/render/SharedPasses.h"

#include <algorithm>

namespace Ruridid {
namespace {

/// What a pass costs beyond its calls: its box and the state that each pass sets anew, in calls.
constexpr int64_t kPassCost = 2;

} // namespace

int64_t SharedPasses::CallsOver(const PixelBox& box, uint32_t from) const {
    int64_t calls = 0;
    for (size_t i = from; i < _batchBoxes.size(); ++i)
        calls += _batchBoxes[i].Overlaps(box) ? 1 : 0;
    return calls;
}

// Adds up the shared pass and a short pass for each region cut lower than it starts. If ten
// batches all cover two adjoining regions cut at 3 and 5, these cost 7 + 2 and 5 + 2 apart, 16 in
// all; joined, they cost 5 + 2 for the shared pass and 2 + 2 for the first region, 11.
int64_t SharedPasses::CostOf(const Group& group) const {
    const size_t stride = _batchBoxes.size() + 1;
    // The batches in [from, to) that meet the region, as the difference of two running counts.
    const auto calls = [&](uint32_t region, size_t from, size_t to) {
        return int64_t(_below[region * stride + to] - _below[region * stride + from]);
    };
    if (group.regions.size() == 1)
        return calls(group.regions[0], _regions[group.regions[0]].from, _batchBoxes.size()) + kPassCost;
    int64_t cost = CallsOver(group.box, group.from) + kPassCost;
    for (const uint32_t region : group.regions)
        if (const uint32_t from = _regions[region].from; from < group.from)
            cost += calls(region, from, group.from) + kPassCost;
    return cost;
}

// The higher cut is taken, since a pass from the lower one would draw again what the other
// region's kept picture already holds.
SharedPasses::Group SharedPasses::Joined(const Group& a, const Group& b) const {
    Group both{a.box.Joined(b.box), a.area + b.area, std::max(a.from, b.from), a.regions};
    both.regions.insert(both.regions.end(), b.regions.begin(), b.regions.end());
    both.cost = CostOf(both);
    return both;
}

void SharedPasses::Plan(std::span<const StillLayers::Region> regions, std::span<const PixelBox> batchBoxes) {
    // CostOf reads these two views of the caller's arrays, so they are set before any group is
    // priced.
    _regions = regions;
    _batchBoxes = batchBoxes;
    const auto count = uint32_t(batchBoxes.size());
    _ends.assign(regions.size(), count);
    _passes.clear();
    if (regions.size() < 2)
        return;

    const size_t stride = batchBoxes.size() + 1;
    _below.assign(regions.size() * stride, 0);
    for (size_t r = 0; r < regions.size(); ++r)
        for (size_t i = 0; i < batchBoxes.size(); ++i)
            _below[r * stride + i + 1] = _below[r * stride + i] + (batchBoxes[i].Overlaps(regions[r].box) ? 1 : 0);

    _groups.clear();
    for (uint32_t r = 0; r < regions.size(); ++r) {
        Group single{regions[r].box, regions[r].box.Area(), regions[r].from, {r}};
        single.cost = CostOf(single);
        _groups.push_back(std::move(single));
    }
    // The regions are apart, so two groups make up the box that holds them both when their areas add up to it.
    const auto fill = [&](size_t a, size_t b) {
        return !_groups[a].regions.empty() && !_groups[b].regions.empty() &&
               _groups[a].box.Joined(_groups[b].box).Area() == _groups[a].area + _groups[b].area;
    };
    struct Pair {
        size_t a, b;
        int64_t gain;
    };
    std::vector<Pair> pairs;
    const auto consider = [&](size_t a, size_t b) {
        if (!fill(a, b))
            return;
        const int64_t gain = _groups[a].cost + _groups[b].cost - Joined(_groups[a], _groups[b]).cost;
        if (gain > 0)
            pairs.push_back({a, b, gain});
    };
    for (size_t a = 0; a < _groups.size(); ++a)
        for (size_t b = a + 1; b < _groups.size(); ++b)
            consider(a, b);
    // The join that spares the most calls first, until none spares any.
    while (!pairs.empty()) {
        const Pair best = *std::ranges::max_element(pairs, {}, &Pair::gain);
        _groups[best.a] = Joined(_groups[best.a], _groups[best.b]);
        // Emptied rather than erased, so that the indices in `pairs` stay right; `fill` turns down
        // an empty slot.
        _groups[best.b] = {};
        // Gains that involve either group are out of date now; those of the joined one are weighed
        // anew below.
        std::erase_if(pairs, [&](const Pair& pair) {
            return pair.a == best.a || pair.b == best.a || pair.a == best.b || pair.b == best.b;
        });
        for (size_t other = 0; other < _groups.size(); ++other)
            if (other != best.a)
                consider(std::min(other, best.a), std::max(other, best.a));
    }

    // Joined two by two, regions that make up one box only all together stay apart; so the whole is weighed too.
    int64_t apart = 0;
    for (const Group& group : _groups)
        apart += group.regions.empty() ? 0 : group.cost;
    Group whole{regions[0].box, regions[0].box.Area(), regions[0].from, {0}};
    for (uint32_t r = 1; r < regions.size(); ++r) {
        whole.box = whole.box.Joined(regions[r].box);
        whole.area += regions[r].box.Area();
        whole.from = std::max(whole.from, regions[r].from);
        whole.regions.push_back(r);
    }
    // Four regions set like a pinwheel round a fifth fill a box, although no two of them do. On
    // equal cost the single pass is taken.
    if (whole.box.Area() == whole.area && (whole.cost = CostOf(whole)) <= apart) {
        _groups.clear();
        _groups.push_back(std::move(whole));
    }

    for (const Group& group : _groups) {
        // These regions keep the end set at the start: a lone one shares nothing, and above a cut
        // at the list's end there is nothing to draw.
        if (group.regions.size() < 2 || group.from >= count)
            continue;
        for (const uint32_t region : group.regions)
            _ends[region] = group.from;
        _passes.push_back({group.box, group.from});
    }
}

} // namespace Ruridid
