#include "engine/render/StillLayers.h"

#include "engine/render/DrawKeys.h"

namespace Ruridid {
namespace {

using DrawKeys::Mix;

bool ReadsMask(const DrawList::Batch& batch) {
    return batch.style.maskUse == DrawList::MaskUse::Inside || batch.style.maskUse == DrawList::MaskUse::Outside;
}

/// Where the list can be cut below `wanted`: not between the batches that write a mask and those that read it.
uint32_t CutBelow(std::span<const DrawList::Batch> batches, uint32_t wanted) {
    uint32_t cut = wanted;
    if (cut < batches.size() && ReadsMask(batches[cut]))
        while (cut > 0 && batches[cut].style.maskUse != DrawList::MaskUse::Write)
            --cut;
    while (cut > 0 && cut < batches.size() && batches[cut].style.maskUse == DrawList::MaskUse::Write &&
           batches[cut - 1].style.maskUse == DrawList::MaskUse::Write &&
           batches[cut - 1].style.mask == batches[cut].style.mask)
        --cut;
    return cut;
}

} // namespace

void StillLayers::Follow(const ChangedAreas& changes) {
    // A share that came or went low in the list moves the batches above it: the tiles keep the same layers under
    // their new numbers, unless two that a tile's cut lay between are now drawn as one.
    if (changes.IsAnew())
        return;
    for (Tile& tile : _tiles)
        if (tile.from > 0) {
            if (const std::optional<uint32_t> now = changes.CutNow(tile.from))
                tile.from = *now;
            else
                tile = {};
        }
}

void StillLayers::Forget() {
    std::ranges::fill(_tiles, Tile{});
}

PixelBox StillLayers::TileBox(int x, int y) const {
    return PixelBox{{x * kTile, y * kTile}, {(x + 1) * kTile, (y + 1) * kTile}}.Overlap({{0, 0}, _screen});
}

void StillLayers::Look(const ChangedAreas& changes, const std::vector<uint32_t>& froms) {
    _looks.assign(_tiles.size(), 0);
    for (const ChangedAreas::Piece& piece : changes.Pieces()) {
        const PixelBox box = piece.box.Overlap({{0, 0}, _screen});
        if (box.IsEmpty())
            continue;
        const Vec2i low = box.min / kTile, high = (box.max - 1) / kTile;
        for (int y = low.y; y <= high.y; ++y)
            for (int x = low.x; x <= high.x; ++x) {
                const size_t i = size_t(y * _count.x + x);
                if (piece.batch >= froms[i])
                    continue;
                // A share that an opaque picture among the kept layers hides in the tile does not show in what is
                // kept there, however it changes: a sky that drifts behind a still backdrop leaves the tile as it was.
                // The picture itself counts, so the tile is kept anew when it moves off.
                if (!piece.writesMask && changes.IsHidden(piece.batch, TileBox(x, y), froms[i]))
                    continue;
                // The batches that the shares fall in do not change what they draw.
                _looks[i] = Mix(_looks[i], piece.key);
            }
    }
}

bool StillLayers::CutAlike(std::span<const DrawList::Batch> batches) {
    // Of the cuts that the tiles kept anew can take, the one open to the most of them is taken first (the lowest of
    // equals), then the next for the rest: tiles cut alike are joined into one region where they meet, and a page over
    // regions that are all cut alike is drawn once over all of them rather than region by region.
    constexpr int kMostRounds = 8;
    const auto count = uint32_t(batches.size());
    bool keeping = false;
    for (int round = 0; !_anew.empty(); ++round) {
        const auto highest = [&](size_t i) { return std::min(_wanted[i].lowest, count); };
        uint32_t best = 0;
        if (round < kMostRounds) {
            _votes.assign(count + 2, 0);
            for (const size_t i : _anew) {
                ++_votes[_lows[i]];
                --_votes[highest(i) + 1];
            }
            int most = 0, open = 0;
            for (uint32_t cut = 0; cut <= count; ++cut)
                if ((open += _votes[cut]) > most) {
                    most = open;
                    best = cut;
                }
        }
        std::erase_if(_anew, [&](size_t i) {
            // Past the last round, each takes the highest of its cuts.
            const uint32_t cut = round < kMostRounds ? best : highest(i);
            if (cut < _lows[i] || cut > highest(i))
                return false;
            _wanted[i].from = CutBelow(batches, cut);
            _wanted[i].keep = _wanted[i].from > 0;
            keeping = keeping || _wanted[i].keep;
            return true;
        });
    }
    return keeping;
}

const std::vector<StillLayers::Region>& StillLayers::Plan(const ChangedAreas& changes,
                                                          std::span<const DrawList::Batch> batches, Vec2i screen) {
    _regions.clear();
    if (screen != _screen) {
        _screen = screen;
        _count = (glm::max(screen, Vec2i(0)) + kTile - 1) / kTile;
        _tiles.assign(size_t(_count.x * _count.y), {});
    }
    Follow(changes);
    const std::vector<PixelBox>& boxes = changes.Boxes();
    if (boxes.empty())
        return _regions;
    const auto count = uint32_t(batches.size());
    // Everything is new: nothing kept can be of use, and what would be kept now may well change again.
    if (changes.IsAnew() || count == 0 || _tiles.empty()) {
        Forget();
        for (const PixelBox& box : boxes)
            _regions.push_back({box, box});
        return _regions;
    }

    MarkWanted(changes, count);
    ChooseKept(changes, batches);
    for (const Run& run : Runs())
        AddRegions(run, boxes);
    return _regions;
}

void StillLayers::MarkWanted(const ChangedAreas& changes, uint32_t count) {
    _wanted.assign(_tiles.size(), {});
    for (const PixelBox& box : changes.Boxes())
        ForTilesOf(box, [&](size_t i) { _wanted[i].dirty = true; });
    for (const ChangedAreas::Change& change : changes.Changes())
        ForTilesOf(change.box, [&](size_t i) { _wanted[i].lowest = std::min(_wanted[i].lowest, change.batch); });
    // A tile that no change meets shows what it showed, though a box that joins changes round it, or the whole
    // screen, takes it in.
    if (changes.KnowsEveryChange())
        for (Wanted& wanted : _wanted)
            wanted.dirty = wanted.dirty && wanted.lowest != UINT32_MAX;

    // Below a tile's lowest change, the tile can be cut anywhere above the highest share that draws in it there: the
    // batches between draw nothing in it, and it keeps the same picture whichever of those cuts it takes.
    _lows.assign(_tiles.size(), 0);
    for (const ChangedAreas::Piece& piece : changes.Pieces())
        ForTilesOf(piece.box, [&](size_t i) {
            if (_wanted[i].dirty && piece.batch < std::min(_wanted[i].lowest, count))
                _lows[i] = piece.batch + 1;
        });
}

void StillLayers::ChooseKept(const ChangedAreas& changes, std::span<const DrawList::Batch> batches) {
    const auto count = uint32_t(batches.size());
    // A kept tile holds while the shares that it keeps are the same.
    _froms.assign(_tiles.size(), 0);
    for (size_t i = 0; i < _tiles.size(); ++i)
        if (_wanted[i].dirty)
            _froms[i] = _tiles[i].from;
    Look(changes, _froms);
    _anew.clear();
    for (size_t i = 0; i < _tiles.size(); ++i) {
        Wanted& wanted = _wanted[i];
        if (!wanted.dirty)
            continue;
        Tile& tile = _tiles[i];
        const uint32_t lowest = std::min(wanted.lowest, count);
        if (tile.from > 0 && tile.from <= lowest && _looks[i] == tile.look) {
            tile.unused = false;
            // Kept anew, it would keep no more than it does.
            tile.higher = tile.from < CutBelow(batches, _lows[i]) ? tile.higher + 1 : 0;
            if (tile.higher < kFramesBeforeRising) {
                wanted.from = tile.from;
                continue;
            }
        }
        // What was kept last changed before it was ever of use: this time the tile is drawn as it is.
        const bool wasted = tile.from > 0 && tile.unused;
        tile = {};
        if (!wasted)
            _anew.push_back(i);
    }
    if (CutAlike(batches)) {
        for (size_t i = 0; i < _tiles.size(); ++i)
            _froms[i] = _wanted[i].keep ? _wanted[i].from : 0;
        Look(changes, _froms);
        for (size_t i = 0; i < _tiles.size(); ++i)
            if (_wanted[i].keep)
                _tiles[i] = {_looks[i], _wanted[i].from, 0, true};
    }
}

std::vector<StillLayers::Run> StillLayers::Runs() const {
    std::vector<Run> runs, open, still;
    for (int y = 0; y < _count.y; ++y) {
        still.clear();
        for (int x = 0; x < _count.x;) {
            const Wanted& first = _wanted[size_t(y * _count.x + x)];
            if (!first.dirty) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < _count.x) {
                const Wanted& next = _wanted[size_t(y * _count.x + end)];
                if (!next.dirty || next.from != first.from || next.keep != first.keep)
                    break;
                ++end;
            }
            Run run{x, end, y, y + 1, first.from, first.keep};
            if (const auto above = std::ranges::find_if(open,
                                                        [&](const Run& other) {
                                                            return other.x0 == run.x0 && other.x1 == run.x1 &&
                                                                   other.from == run.from && other.keep == run.keep;
                                                        });
                above != open.end()) {
                run.y0 = above->y0;
                open.erase(above);
            }
            still.push_back(run);
            x = end;
        }
        runs.insert(runs.end(), open.begin(), open.end());
        std::swap(open, still);
    }
    runs.insert(runs.end(), open.begin(), open.end());
    return runs;
}

void StillLayers::AddRegions(const Run& run, const std::vector<PixelBox>& boxes) {
    // A run's part of each box is drawn apart, so that two motions far apart in one run do not draw what lies between
    // them; parts that meet are joined, since what is drawn twice would be blended twice.
    const PixelBox tiles = TileBox(run.x0, run.y0).Joined(TileBox(run.x1 - 1, run.y1 - 1));
    _parts.clear();
    for (const PixelBox& box : boxes)
        if (PixelBox part = box.Overlap(tiles); !part.IsEmpty()) {
            for (size_t i = 0; i < _parts.size();) {
                if (const PixelBox both = _parts[i].Joined(part);
                    _parts[i].Overlaps(part) || both.Area() <= _parts[i].Area() + part.Area()) {
                    part = both;
                    _parts.erase(_parts.begin() + std::ptrdiff_t(i));
                    i = 0;
                } else {
                    ++i;
                }
            }
            _parts.push_back(part);
        }
    for (const PixelBox& part : _parts)
        _regions.push_back({tiles, part, run.from, run.keep});
}

} // namespace Ruridid
