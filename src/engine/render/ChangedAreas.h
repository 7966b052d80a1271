#pragma once

#include "engine/render/DrawList.h"

#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Ruridid {

/// A box of screen pixels, counted from the lower left corner; `max` is just outside it.
struct PixelBox {
    Vec2i min{0}, max{0};

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    int64_t Area() const { return IsEmpty() ? 0 : int64_t(max.x - min.x) * (max.y - min.y); }
    PixelBox Joined(const PixelBox& other) const;
    PixelBox Overlap(const PixelBox& other) const;
    bool Overlaps(const PixelBox& other) const { return !Overlap(other).IsEmpty(); }
    bool operator==(const PixelBox&) const = default;
};

/// Tells where a frame differs from the one before it, so that only those boxes are drawn again over the picture
/// that the window keeps: each renderer's share of the draw list is compared with its share last time, by its
/// triangles, colours, texture, material and everything else that it is drawn with. A share that lies wholly under an
/// opaque picture drawn after it is left out, of the comparison and of the drawing; of one that changed, what an
/// opaque picture above it that stayed the same covers is not drawn again.
class ChangedAreas {
public:
    /// A renderer's share of a batch: what it looks like, and where it may draw.
    struct Piece {
        uint64_t key;
        PixelBox box;
        uint32_t batch;
        /// Set for the shape of a mask, which may show in any batch above it that reads the mask.
        bool writesMask = false;
    };

    /// Where a share was or is that is not in both frames, and the batch that it is drawn in now, or the one that it
    /// was drawn in, as far as the list reaches.
    struct Change {
        PixelBox box;
        uint32_t batch;
    };

    /// More boxes than this are joined: each costs a pass over the draw list.
    static constexpr size_t kMostBoxes = 16;

    /// What a batch's textures and material look like beyond its style (TextureCache::LookOf, Material::Look).
    using LookOf = std::function<uint64_t(const DrawList::Batch&)>;

    /// Compares the list with the one before. `whole` stands for what touches every pixel (the view, the background):
    /// when it differs from last time, everything has changed.
    void Compare(const DrawList& list, uint64_t whole, const LookOf& lookOf);
    /// Makes the next comparison find everything changed, as after the picture is lost.
    void Forget() { _known = false; }

    /// The boxes to draw again, apart, within the screen; none when nothing changed.
    const std::vector<PixelBox>& Boxes() const { return _boxes; }
    /// Where each batch of the list may draw and be seen, clipped to the screen; nowhere for one that is hidden.
    const std::vector<PixelBox>& BatchBoxes() const { return _batchBoxes; }
    /// True when nothing that a batch draws within the box shows, since an opaque picture drawn after it, and before
    /// the batch `coversBefore`, covers that.
    bool IsHidden(size_t batch, const PixelBox& within, size_t coversBefore = SIZE_MAX) const;
    /// The box that holds all of a batch that shows within the box, as IsHidden tells; empty where none of it does.
    /// Outside it, what the batch draws there is covered.
    PixelBox SeenOf(size_t batch, const PixelBox& within, size_t coversBefore = SIZE_MAX);
    /// The shares that are compared, in the order of the list: those wholly under an opaque picture are left out.
    std::span<const Piece> Pieces() const { return _pieces; }
    /// What differs from the frame before; nothing when the whole screen is new (see IsAnew).
    const std::vector<Change>& Changes() const { return _changes; }
    /// Where a cut of the list before the batch `before` of the frame before lies in this frame's list, when shares
    /// that both frames hold were drawn in batches of other numbers (a share came or went below them); none when
    /// what lay on either side of the cut is now in one batch. The cut stays where it was when the order of the
    /// shares changed, since then the whole screen is drawn again.
    std::optional<uint32_t> CutNow(uint32_t before) const;
    /// True when the last comparison had nothing to compare with: the first frame, another view or a lost picture.
    bool IsAnew() const { return _anew; }
    /// True when Changes() holds all that differs from the frame before, so that nothing outside it need be drawn
    /// again, whatever the boxes hold; not when the screen is new or what both frames hold came in another order.
    bool KnowsEveryChange() const { return _complete && !_anew; }

private:
    /// Pixels that an opaque quad of a batch surely paints, and the share that it belongs to.
    struct Cover {
        PixelBox box;
        uint32_t batch;
        uint64_t key;
    };

    void Measure(const DrawList& list, const LookOf& lookOf);
    /// Adds where a share that is not in both frames may show in its own, `covers` being that frame's, and `batch`
    /// the one to name in the change.
    void AddUncovered(const Piece& piece, std::span<const Cover> covers, uint32_t batch);
    void Add(PixelBox box);
    void Pair(uint32_t before, uint32_t now);

    std::vector<Piece> _pieces, _before;
    std::vector<PixelBox> _boxes, _batchBoxes;
    std::vector<Change> _changes;
    std::vector<Cover> _covers, _coversBefore;
    /// The keys of the shares that are in both frames.
    std::unordered_set<uint64_t> _inBoth;
    std::vector<PixelBox> _parts, _seen;
    /// What IsHidden finds of a share round the covers over it.
    mutable std::vector<PixelBox> _unhidden;
    std::unordered_map<uint64_t, int> _counts;
    std::vector<uint64_t> _kept, _keptBefore;
    /// The batches of the shares in both frames, in this frame and the one before, when their order is the same.
    std::vector<uint32_t> _keptBatches, _keptBatchesBefore;
    bool _renumbered = false;
    PixelBox _screen;
    uint64_t _whole = 0;
    bool _known = false, _anew = true, _complete = false;
};

} // namespace Ruridid
