/*
 * Compares each owner's share of the frame with its share in the frame before, and puts back the
 * old vertices where the motion is still under a step. Hold swaps last frame's records aside, has
 * Measure describe the new list, matches shares by owner, gives each a fate, and only then
 * overwrites vertices in the list. The true places stay in `_given` and the held ones in `_drawn`,
 * so the next frame can compare with both.
 */
#include "engine/render/PixelSteps.h"

#include "engine/render/DrawKeys.h"

#include <cstring>

namespace Ruridid {
namespace {

using namespace DrawKeys;
using PackedVertex = DrawList::PackedVertex;

bool SameBytes(std::span<const PackedVertex> a, std::span<const PackedVertex> b) {
    // A share may have no vertices, whose spans may hold no address at all.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

} // namespace

void PixelSteps::Measure(const DrawList& list, const ChangedAreas::LookOf& lookOf) {
    _shares.clear();
    _given.clear();
    const std::span vertices = list.Vertices();
    const std::span indices = list.Indices();
    const std::span batches = list.Batches();
    const std::span starts = list.Pieces();
    const std::span firsts = list.FirstVertices();
    const std::span owners = list.Owners();
    _batchKeys.clear();
    for (const DrawList::Batch& each : batches)
        _batchKeys.push_back(StyleKey(each.style, lookOf ? lookOf(each) : 0));
    size_t batch = 0;
    for (size_t i = 0; i < starts.size(); ++i) {
        const uint32_t from = starts[i], to = i + 1 < starts.size() ? starts[i + 1] : uint32_t(indices.size());
        const uint32_t first = firsts[i];
        const uint32_t end = i + 1 < firsts.size() ? firsts[i + 1] : uint32_t(vertices.size());
        // The counts seed the hash. The texture coordinates, indices and batch keys are mixed in
        // below, but positions and colours are left out because Hold compares those itself.
        Share share{owners[i], Mix(end - first, to - from), uint32_t(_given.size()), end - first};
        // The batches that the share's triangles fall in, and how many of them fall in each.
        while (batch < batches.size() && batches[batch].firstIndex + batches[batch].indexCount <= from)
            ++batch;
        for (size_t b = batch; b < batches.size() && batches[b].firstIndex < to; ++b) {
            const DrawList::Batch& each = batches[b];
            // For a share of indices 6 to 18 over batches 0 to 12 and 12 to 30, this gives 6 and
            // 6.
            const uint32_t within = std::min(to, each.firstIndex + each.indexCount) - std::max(from, each.firstIndex);
            share.shape = Mix(Mix(share.shape, _batchKeys[b]), within);
            if (each.style.maskUse != DrawList::MaskUse::None)
                share.mask = each.style.mask;
        }
        // Counted from the share's own first vertex, so that the shape survives a shift in the
        // list: index 104 of a share starting at 100 counts as 4.
        for (uint32_t index = from; index < to; ++index)
            share.shape = Mix(share.shape, indices[index] - first);
        for (uint32_t v = first; v < end; ++v)
            share.shape = Mix(Mix(share.shape, Bits(vertices[v].uv.x)), Bits(vertices[v].uv.y));
        _given.insert(_given.end(), vertices.begin() + first, vertices.begin() + end);
        _shares.push_back(share);
    }
}

void PixelSteps::Hold(DrawList& list, uint64_t whole, const ChangedAreas::LookOf& lookOf) {
    // This must come before Measure, which clears `_shares` and `_given`; swapping also keeps the
    // memory of both frames in use.
    std::swap(_shares, _before);
    std::swap(_given, _givenBefore);
    std::swap(_drawn, _drawnBefore);
    _drawn.clear();
    Measure(list, lookOf);
    // When this is false `_firstOf` stays empty, so no share finds a match and all are drawn as
    // given.
    const bool known = _known && whole == _whole;
    _known = true;
    _whole = whole;

    // Each share is matched with the one of the same owner in the frame before, in order.
    _firstOf.clear();
    _nextOf.assign(_before.size(), kNone);
    // Going backwards leaves the earliest share in `_firstOf`. With shares 2 and 5 of one owner, 5
    // goes in first, then 2 replaces it and `_nextOf[2]` becomes 5.
    for (size_t i = _before.size(); known && i-- > 0;)
        if (const void* owner = _before[i].owner) {
            const auto [at, added] = _firstOf.try_emplace(owner, uint32_t(i));
            if (!added)
                _nextOf[i] = std::exchange(at->second, uint32_t(i));
        }
    const Mat4& worldToClip = list.GetView().WorldToClip();
    const Vec2 screen = list.GetView().ScreenSize();
    const std::span given = std::span(_given), givenBefore = std::span(_givenBefore);
    _fates.assign(_shares.size(), Fate::Moved);
    _matches.assign(_shares.size(), kNone);
    _maskMoved.clear();
    for (size_t i = 0; i < _shares.size(); ++i) {
        const Share& share = _shares[i];
        const auto found = share.owner ? _firstOf.find(share.owner) : _firstOf.end();
        if (found != _firstOf.end()) {
            const uint32_t match = found->second;
            // Each match is used once; when an owner has more shares than before, the extra ones
            // find none.
            if (_nextOf[match] == kNone)
                _firstOf.erase(found);
            else
                found->second = _nextOf[match];
            const Share& before = _before[match];
            if (before.shape == share.shape && before.count == share.count) {
                _matches[i] = match;
                const auto now = given.subspan(share.first, share.count);
                const auto last = givenBefore.subspan(before.first, before.count);
                const auto drawn =
                    before.drawn == kNone ? last : std::span(_drawnBefore).subspan(before.drawn, before.count);
                // With a step of 1, a vertex drawn at pixel 10 and given at 10.4, then 10.8, is
                // held at 10 both times, and at 11 it is drawn anew. Measuring from the drawn
                // place, not the last given one, keeps small moves from adding up unseen. A share
                // equal to `last` but not to `drawn` has stopped, and stays Moved so that it lands
                // exactly.
                if (SameBytes(now, drawn)) {
                    _fates[i] = Fate::Same;
                } else if (!SameBytes(now, last)) {
                    // It is moving: it is held while every vertex is within a step of where it was drawn, in the
                    // same colour.
                    bool near = true;
                    for (size_t v = 0; near && v < now.size(); ++v) {
                        const auto to = ToPixel(worldToClip, now[v].position, screen);
                        const auto from = ToPixel(worldToClip, drawn[v].position, screen);
                        near = to && from && glm::length(*to - *from) < kStep &&
                               std::memcmp(&now[v].color, &drawn[v].color, sizeof now[v].color) == 0;
                    }
                    if (near)
                        _fates[i] = Fate::Held;
                }
            }
        }
        // One moved share marks its whole mask set. The marks must be complete before the next
        // loop reads them, since a later share can still move the set.
        if (share.mask >= 0 && _fates[i] != Fate::Same)
            _maskMoved[share.mask] = _maskMoved[share.mask] || _fates[i] == Fate::Moved;
    }

    for (size_t i = 0; i < _shares.size(); ++i) {
        Share& share = _shares[i];
        if (_fates[i] == Fate::Held && share.mask >= 0 && _maskMoved[share.mask])
            _fates[i] = Fate::Moved;
        if (_fates[i] != Fate::Held)
            continue;
        // Drawn as before: where it was given last time, unless it was held then too.
        const Share& before = _before[_matches[i]];
        const auto drawn = before.drawn == kNone ? givenBefore.subspan(before.first, before.count)
                                                 : std::span(_drawnBefore).subspan(before.drawn, before.count);
        // The offset is taken before the append. `drawn` points into last frame's vectors, so
        // growing `_drawn` does not invalidate it.
        share.drawn = uint32_t(_drawn.size());
        _drawn.insert(_drawn.end(), drawn.begin(), drawn.end());
        list.PutBack(i, drawn);
    }
}

} // namespace Ruridid
