#pragma once

#include "engine/render/ChangedAreas.h"

#include <span>
#include <vector>

namespace Ruridid {

/// Keeps a picture of the layers that stay still under what moves, so that a box drawn again starts from a copy of
/// them instead of drawing every layer beneath the motion anew.
///
/// The screen is cut into tiles. Each keeps the batches below some point in the list, as they were drawn: the layers
/// under the lowest share that changed there when the tile was kept. A kept tile holds for as long as the shares of
/// those batches that meet it are the same ones, in the same places and order; the rest of the list is drawn over the
/// copy. A tile is kept anew when one of them changes, or when for a while the changes there have all been higher.
class StillLayers {
public:
    /// The side of a tile, in pixels.
    static constexpr int kTile = 64;
    /// The frames in a row in which a tile's changes must all lie higher than what it keeps before it is kept higher.
    static constexpr int kFramesBeforeRising = 30;

    /// A part of the screen to draw again, and how.
    struct Region {
        /// Whole tiles, within the screen: where the kept picture is drawn anew, when `keep` is set.
        PixelBox tiles;
        /// The part of the screen to draw, within `tiles`; the boxes of all regions are apart.
        PixelBox box;
        /// The batches before this one come from the kept picture; none when it is 0.
        uint32_t from = 0;
        /// Draw the batches before `from` into the kept picture first. The regions of one run of tiles come one after
        /// another and share their tiles, which need be kept once.
        bool keep = false;

        bool operator==(const Region&) const = default;
    };

    /// Says how to draw the boxes that the comparison found changed, and takes the tiles of regions with `keep` for
    /// kept from then on. `batches` are the list's, `screen` the size of the screen.
    const std::vector<Region>& Plan(const ChangedAreas& changes, std::span<const DrawList::Batch> batches,
                                    Vec2i screen);
    /// Follows the batches of the list to their numbers in a frame that is compared but not drawn; Plan does too.
    void Follow(const ChangedAreas& changes);
    /// Makes every tile be kept anew, as after the kept picture is lost.
    void Forget();

private:
    struct Tile {
        /// The shares kept, when `from` is above 0.
        uint64_t look = 0;
        uint32_t from = 0;
        /// Frames in a row in which every change here lay above `from`.
        int higher = 0;
        /// Kept, and not yet drawn from since.
        bool unused = false;
    };

    /// A tile to draw in this frame.
    struct Wanted {
        uint32_t lowest = UINT32_MAX;
        uint32_t from = 0;
        bool keep = false;
        bool dirty = false;
    };

    /// Tiles along a row that are drawn alike, joined with the same run of the rows below.
    struct Run {
        int x0, x1, y0, y1;
        uint32_t from;
        bool keep;
    };

    /// Calls `each` with the index of every tile that the box meets on the screen.
    template <class Each>
    void ForTilesOf(const PixelBox& box, Each&& each) const {
        const PixelBox within = box.Overlap({{0, 0}, _screen});
        if (within.IsEmpty())
            return;
        const Vec2i low = within.min / kTile, high = (within.max - 1) / kTile;
        for (int y = low.y; y <= high.y; ++y)
            for (int x = low.x; x <= high.x; ++x)
                each(size_t(y * _count.x + x));
    }
    /// Marks the tiles that the changes make to be drawn, each with its lowest change and its lowest cut.
    void MarkWanted(const ChangedAreas& changes, uint32_t count);
    /// Keeps what of the kept tiles still holds, and chooses where the others are cut and kept anew.
    void ChooseKept(const ChangedAreas& changes, std::span<const DrawList::Batch> batches);
    /// The tiles to draw, in runs drawn alike.
    std::vector<Run> Runs() const;
    /// Adds the regions of the run: its parts of the changed boxes.
    void AddRegions(const Run& run, const std::vector<PixelBox>& boxes);
    /// For each tile, the look of the shares that show in it of the batches before its entry in `froms`.
    void Look(const ChangedAreas& changes, const std::vector<uint32_t>& froms);
    PixelBox TileBox(int x, int y) const;
    /// Chooses where the tiles in `_anew` are cut, as alike as they can be; true when some are kept.
    bool CutAlike(std::span<const DrawList::Batch> batches);

    std::vector<Tile> _tiles;
    std::vector<Wanted> _wanted;
    std::vector<uint64_t> _looks;
    std::vector<uint32_t> _froms;
    /// For each tile drawn, the lowest cut that keeps all that its lowest cut does.
    std::vector<uint32_t> _lows;
    /// The tiles to keep anew, whose cuts are yet to be chosen.
    std::vector<size_t> _anew;
    std::vector<int> _votes;
    std::vector<Region> _regions;
    std::vector<PixelBox> _parts;
    Vec2i _screen{0}, _count{0};
};

} // namespace Ruridid
