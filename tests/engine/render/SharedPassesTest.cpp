/*
 * Checks when screen regions hand the upper part of their drawing to one shared pass. Each case
 * gives Plan some regions, each with the batch it starts from, and the batches of a small scene;
 * Ends then tells where each region stops drawing by itself, and Passes which boxes are drawn once
 * from there on. One planner serves all the cases, so a plan has to replace the one before it.
 */
#include "engine/render/SharedPasses.h"

#include <gmock/gmock.h>

namespace Ruridid {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Pass = SharedPasses::Pass;

/// A box of whole tiles of 64 pixels.
PixelBox Tiles(int x0, int y0, int x1, int y1) {
    return {{x0 * 64, y0 * 64}, {x1 * 64, y1 * 64}};
}

// The region fills its tiles to the edge, so both boxes are the same.
StillLayers::Region RegionOf(const PixelBox& box, uint32_t from) {
    return {box, box, from};
}

/// The sky, two balls, a veil over the screen, and a button on it.
const std::vector<PixelBox> kBatches{Tiles(0, 0, 20, 12), Tiles(1, 1, 3, 2), Tiles(12, 8, 14, 9), Tiles(0, 0, 20, 12),
                                     Tiles(18, 10, 19, 11)};
constexpr uint32_t kVeil = 3;

TEST(SharedPassesTest, GroupsRegionsThatMakeUpABoxWhereThatSparesCalls) {
    struct Case {
        const char* name;
        std::vector<StillLayers::Region> regions;
        // One entry for each region, in order: the batch it stops before. A 5, the number of
        // batches, means that it draws to the end.
        std::vector<uint32_t> ends;
        // A box and the first batch drawn in it. A pair cut at 1 and 2 shares from 2, so its first
        // region still draws batch 1 alone.
        std::vector<Pass> passes;
    };
    const Case cases[] = {
        {"one region draws all by itself", {RegionOf(Tiles(1, 1, 3, 2), 1)}, {5}, {}},
        {"regions that make up the screen share all above the highest cut",
         {RegionOf(Tiles(0, 0, 20, 6), 1), RegionOf(Tiles(0, 6, 12, 12), 3), RegionOf(Tiles(12, 6, 20, 12), 2)},
         {3, 3, 3},
         {{Tiles(0, 0, 20, 12), 3}}},
        {"two pairs far apart under the veil share it pair by pair",
         {RegionOf(Tiles(1, 1, 2, 2), 1), RegionOf(Tiles(2, 1, 3, 2), 2), RegionOf(Tiles(12, 8, 14, 9), 2),
          RegionOf(Tiles(12, 9, 14, 10), 3)},
         {2, 2, 3, 3},
         {{Tiles(1, 1, 3, 2), 2}, {Tiles(12, 8, 14, 10), 3}}},
        {"a region cut above the veil is not joined, since the others would then draw the veil one by one",
         {RegionOf(Tiles(1, 1, 2, 2), 1), RegionOf(Tiles(2, 1, 3, 2), 1), RegionOf(Tiles(3, 1, 4, 2), 4)},
         {1, 1, 5},
         {{Tiles(1, 1, 3, 2), 1}}},
        {"regions that make up a box only all together share it",
         {RegionOf(Tiles(0, 0, 2, 1), 1), RegionOf(Tiles(2, 0, 3, 2), 1), RegionOf(Tiles(1, 2, 3, 3), 1),
          RegionOf(Tiles(0, 1, 1, 3), 1), RegionOf(Tiles(1, 1, 2, 2), 2)},
         {2, 2, 2, 2, 2},
         {{Tiles(0, 0, 3, 3), 2}}},
        {"regions apart that make up no box draw alone",
         {RegionOf(Tiles(1, 1, 2, 2), 1), RegionOf(Tiles(12, 8, 13, 9), 1)},
         {5, 5},
         {}},
    };
    SharedPasses shared;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shared.Plan(c.regions, kBatches);
        EXPECT_THAT(shared.Ends(), ElementsAreArray(c.ends));
        EXPECT_THAT(shared.Passes(), testing::UnorderedElementsAreArray(c.passes));
    }
    // What one plan leaves behind does not reach the next.
    shared.Plan(std::vector{RegionOf(Tiles(1, 1, 3, 2), kVeil)}, kBatches);
    // The region draws batches 3 and 4 itself, and the two ends of the last case are gone.
    EXPECT_THAT(shared.Ends(), ElementsAre(5u));
    EXPECT_THAT(shared.Passes(), IsEmpty());
}

} // namespace
} // namespace Ruridid
