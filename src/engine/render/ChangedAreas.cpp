#include "engine/render/ChangedAreas.h"

#include "engine/render/DrawKeys.h"

#include <cstring>

namespace Ruridid {
namespace {

using namespace DrawKeys;

/// Quads that cover fewer pixels are not worth looking under.
constexpr int64_t kSmallestCover = 64 * 64;
/// The biggest covers of a frame that each piece is looked for under.
constexpr size_t kMostCovers = 64;

/// From this share of the screen on, one pass over the whole of it costs less than passes over its parts.
constexpr float kMostOfTheScreen = 0.6f;

/// With a pixel to spare on every side, for rounding.
PixelBox Around(Vec2 low, Vec2 high) {
    return {Vec2i(glm::floor(glm::max(low, Vec2(-1e6f)))) - 1, Vec2i(glm::ceil(glm::min(high, Vec2(1e6f)))) + 1};
}

/// The pixels whose centres an upright quad surely covers; none for a turned one.
PixelBox Inside(std::span<const DrawList::PackedVertex> corners, const Mat4& worldToClip, Vec2 screen) {
    std::array<Vec2, 4> pixels;
    for (size_t i = 0; i < 4; ++i) {
        const std::optional<Vec2> pixel = ToPixel(worldToClip, corners[i].position, screen);
        if (!pixel)
            return {};
        pixels[i] = *pixel;
    }
    const auto same = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
    const bool upright = (same(pixels[0].y, pixels[1].y) && same(pixels[1].x, pixels[2].x) &&
                          same(pixels[2].y, pixels[3].y) && same(pixels[3].x, pixels[0].x)) ||
                         (same(pixels[0].x, pixels[1].x) && same(pixels[1].y, pixels[2].y) &&
                          same(pixels[2].x, pixels[3].x) && same(pixels[3].y, pixels[0].y));
    if (!upright)
        return {};
    const Vec2 low = glm::min(glm::min(pixels[0], pixels[1]), glm::min(pixels[2], pixels[3]));
    const Vec2 high = glm::max(glm::max(pixels[0], pixels[1]), glm::max(pixels[2], pixels[3]));
    return {Vec2i(glm::ceil(glm::max(low, Vec2(-1e6f)))), Vec2i(glm::floor(glm::min(high, Vec2(1e6f))))};
}

/// Takes the box out of each of the parts, leaving what lies round it: the rows below and above it, and beside it
/// between them.
void CutAway(std::vector<PixelBox>& parts, const PixelBox& box) {
    for (size_t i = parts.size(); i-- > 0;) {
        const PixelBox part = parts[i];
        const PixelBox hidden = part.Overlap(box);
        if (hidden.IsEmpty())
            continue;
        parts.erase(parts.begin() + std::ptrdiff_t(i));
        for (const PixelBox& rest :
             {PixelBox{part.min, {part.max.x, hidden.min.y}}, PixelBox{{part.min.x, hidden.max.y}, part.max},
              PixelBox{{part.min.x, hidden.min.y}, {hidden.min.x, hidden.max.y}},
              PixelBox{{hidden.max.x, hidden.min.y}, {part.max.x, hidden.max.y}}})
            if (!rest.IsEmpty())
                parts.push_back(rest);
    }
}

} // namespace

PixelBox PixelBox::Joined(const PixelBox& other) const {
    if (IsEmpty())
        return other;
    if (other.IsEmpty())
        return *this;
    return {glm::min(min, other.min), glm::max(max, other.max)};
}

PixelBox PixelBox::Overlap(const PixelBox& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
}

void ChangedAreas::Measure(const DrawList& list, const LookOf& lookOf) {
    static_assert(sizeof(DrawList::PackedVertex) == 3 * sizeof(uint64_t));
    _pieces.clear();
    _batchBoxes.clear();
    _covers.clear();
    const std::span vertices = list.Vertices();
    const std::span indices = list.Indices();
    const std::span starts = list.Pieces();
    const std::span batches = list.Batches();
    const std::span rounds = list.RoundQuads();
    const Mat4& worldToClip = list.GetView().WorldToClip();
    const Vec2 screen(_screen.max);
    size_t next = 0;
    for (const DrawList::Batch& batch : batches) {
        const auto batchIndex = uint32_t(&batch - batches.data());
        const uint64_t style = StyleKey(batch.style, lookOf ? lookOf(batch) : 0);
        std::optional<PixelBox> clip;
        if (const std::optional<Rect>& world = batch.style.clip) {
            const auto low = ToPixel(worldToClip, {world->min, 0}, screen);
            const auto high = ToPixel(worldToClip, {world->max, 0}, screen);
            if (low && high)
                clip = Around(glm::min(*low, *high), glm::max(*low, *high));
        }
        const uint32_t end = batch.firstIndex + batch.indexCount;
        for (uint32_t from = batch.firstIndex; from < end;) {
            while (next < starts.size() && starts[next] <= from)
                ++next;
            const uint32_t to = next < starts.size() ? std::min(starts[next], end) : end;
            uint32_t lowest = UINT32_MAX, highest = 0;
            for (uint32_t i = from; i < to; ++i) {
                lowest = std::min(lowest, indices[i]);
                highest = std::max(highest, indices[i]);
            }
            uint64_t key = Mix(style, to - from);
            for (uint32_t i = from; i < to; ++i)
                key = Mix(key, indices[i] - lowest);
            Vec2 low(INFINITY), high(-INFINITY);
            bool behind = false;
            const auto reach = [&](const Vec3& position) {
                if (const std::optional<Vec2> pixel = ToPixel(worldToClip, position, screen)) {
                    low = glm::min(low, *pixel);
                    high = glm::max(high, *pixel);
                } else {
                    behind = true;
                }
            };
            auto round = std::ranges::lower_bound(rounds, lowest, {}, &DrawList::RoundQuad::firstVertex);
            for (uint32_t v = lowest; v <= highest; ++v) {
                std::array<uint64_t, 3> words{};
                std::memcpy(words.data(), &vertices[v], sizeof words);
                key = Mix(Mix(Mix(key, words[0]), words[1]), words[2]);
                if (round != rounds.end() && round->firstVertex == v && v + 3 <= highest) {
                    // The quad's content lies within the corners cut off: its box is that of what is left.
                    const Vec3 origin = vertices[v].position, along = vertices[v + 1].position - origin,
                               up = vertices[v + 3].position - origin;
                    const Vec2 cut = round->cut;
                    for (const Vec2& uv : {Vec2(cut.x, 0), Vec2(1 - cut.x, 0), Vec2(1, cut.y), Vec2(1, 1 - cut.y),
                                           Vec2(1 - cut.x, 1), Vec2(cut.x, 1), Vec2(0, 1 - cut.y), Vec2(0, cut.y)})
                        reach(origin + along * uv.x + up * uv.y);
                    ++round;
                    for (const uint32_t last = v + 3; v < last;) {
                        ++v;
                        std::memcpy(words.data(), &vertices[v], sizeof words);
                        key = Mix(Mix(Mix(key, words[0]), words[1]), words[2]);
                    }
                    continue;
                }
                reach(vertices[v].position);
            }
            PixelBox box = behind ? _screen : Around(low, high).Overlap(_screen);
            if (clip)
                box = box.Overlap(*clip);
            _pieces.push_back({key, box, batchIndex, batch.style.maskUse == DrawList::MaskUse::Write});
            // An opaque quad is drawn without blending: whatever lies wholly beneath it does not show. Such a batch
            // holds quads alone, and each share of it whole quads.
            if (batch.style.opaque && !batch.style.clip && batch.style.maskUse == DrawList::MaskUse::None)
                for (uint32_t i = from; i + 6 <= to; i += 6)
                    if (const PixelBox inside = Inside(vertices.subspan(indices[i], 4), worldToClip, screen);
                        inside.Area() >= kSmallestCover)
                        _covers.push_back({inside, batchIndex, key});
            from = to;
        }
    }

    // From the top down, each piece is looked for under the biggest covers drawn after it.
    std::ranges::sort(_covers, std::greater{}, [](const Cover& cover) { return cover.box.Area(); });
    if (_covers.size() > kMostCovers)
        _covers.resize(kMostCovers);
    _batchBoxes.assign(batches.size(), {});
    std::erase_if(_pieces, [&](const Piece& piece) {
        const bool hidden = !piece.writesMask && std::ranges::any_of(_covers, [&](const Cover& cover) {
            return cover.batch > piece.batch && cover.box.Overlap(piece.box) == piece.box;
        });
        if (!hidden)
            _batchBoxes[piece.batch] = _batchBoxes[piece.batch].Joined(piece.box);
        return hidden;
    });
}

bool ChangedAreas::IsHidden(size_t batch, const PixelBox& within, size_t coversBefore) const {
    if (!_batchBoxes[batch].Overlaps(within))
        return true;
    // Each share by itself: those of one batch may lie far apart, as sparks over the screen do, and the box of them
    // all would meet nearly every box that is drawn.
    const auto shares = std::ranges::equal_range(_pieces, uint32_t(batch), {}, &Piece::batch);
    const auto over = [&](const Cover& cover) { return cover.batch > batch && cover.batch < coversBefore; };
    return std::ranges::none_of(shares, [&](const Piece& piece) {
        const PixelBox seen = piece.box.Overlap(within);
        if (seen.IsEmpty())
            return false;
        // One cover may hide it, or covers side by side between them, as the solid parts of a picture cut up into
        // cells do.
        _unhidden.assign(1, seen);
        for (const Cover& cover : _covers)
            if (over(cover) && (CutAway(_unhidden, cover.box), _unhidden.empty()))
                return false;
        return true;
    });
}

PixelBox ChangedAreas::SeenOf(size_t batch, const PixelBox& within, size_t coversBefore) {
    PixelBox seen;
    if (!_batchBoxes[batch].Overlaps(within))
        return seen;
    for (const Piece& piece : std::ranges::equal_range(_pieces, uint32_t(batch), {}, &Piece::batch)) {
        // What is left of the share round each cover over it, as where it changes is found. A cover's rim is left
        // to the share: cut there, a faint layer under the scenery changed the picture by a step of a colour.
        _seen.assign(1, piece.box.Overlap(within));
        for (const Cover& cover : _covers) {
            if (cover.batch <= batch || cover.batch >= coversBefore)
                continue;
            CutAway(_seen, {cover.box.min + 1, cover.box.max - 1});
        }
        for (const PixelBox& part : _seen)
            seen = seen.Joined(part);
    }
    return seen;
}

void ChangedAreas::Pair(uint32_t before, uint32_t now) {
    _keptBatchesBefore.push_back(before);
    _keptBatches.push_back(now);
    _renumbered = _renumbered || before != now;
}

std::optional<uint32_t> ChangedAreas::CutNow(uint32_t before) const {
    if (!_renumbered)
        return before;
    // The batches of the shares in both frames rise along the list in both. The cut keeps its distance from the
    // nearest of them below it (the batch right above it may hold only shares that moved), and stays below the
    // nearest above it.
    const auto above = std::ranges::lower_bound(_keptBatchesBefore, before);
    const auto at = size_t(above - _keptBatchesBefore.begin());
    const bool hasAbove = at < _keptBatches.size();
    int64_t cut = before;
    if (at > 0)
        cut += int64_t(_keptBatches[at - 1]) - _keptBatchesBefore[at - 1];
    else if (hasAbove)
        cut += int64_t(_keptBatches[at]) - _keptBatchesBefore[at];
    if (hasAbove)
        cut = std::min<int64_t>(cut, _keptBatches[at]);
    if (cut <= 0 || (at > 0 && cut <= _keptBatches[at - 1]))
        return std::nullopt;
    return uint32_t(cut);
}

void ChangedAreas::Compare(const DrawList& list, uint64_t whole, const LookOf& lookOf) {
    std::swap(_pieces, _before);
    std::swap(_covers, _coversBefore);
    _screen = {{0, 0}, Vec2i(list.GetView().ScreenSize())};
    Measure(list, lookOf);
    _boxes.clear();
    _changes.clear();
    const bool known = _known && whole == _whole;
    _known = true;
    _whole = whole;
    _anew = !known;
    if (!known) {
        Add(_screen);
        return;
    }
    _keptBatches.clear();
    _keptBatchesBefore.clear();
    _renumbered = false;
    _complete = true;
    if (std::ranges::equal(_pieces, _before, {}, &Piece::key, &Piece::key)) {
        for (size_t i = 0; i < _pieces.size(); ++i)
            Pair(_before[i].batch, _pieces[i].batch);
        return;
    }

    // What is in both frames must also be in the same order, or what covers what has changed.
    _kept.clear();
    _keptBefore.clear();
    _counts.clear();
    for (const Piece& piece : _before)
        ++_counts[piece.key];
    _inBoth.clear();
    for (const Piece& piece : _pieces)
        if (_counts.contains(piece.key))
            _inBoth.insert(piece.key);
    for (const Piece& piece : _pieces) {
        if (const auto found = _counts.find(piece.key); found != _counts.end() && found->second > 0) {
            --found->second;
            _kept.push_back(piece.key);
            _keptBatches.push_back(piece.batch);
        } else {
            AddUncovered(piece, _covers, piece.batch);
        }
    }
    _counts.clear();
    for (const Piece& piece : _pieces)
        ++_counts[piece.key];
    const auto last = uint32_t(std::max<size_t>(list.Batches().size(), 1) - 1);
    for (const Piece& piece : _before) {
        if (const auto found = _counts.find(piece.key); found != _counts.end() && found->second > 0) {
            --found->second;
            _keptBefore.push_back(piece.key);
            _keptBatchesBefore.push_back(piece.batch);
        } else {
            AddUncovered({piece.key, piece.box.Overlap(_screen), piece.batch, piece.writesMask}, _coversBefore,
                         std::min(piece.batch, last));
        }
    }
    int64_t area = 0;
    for (const PixelBox& box : _boxes)
        area += box.Area();
    if (_kept == _keptBefore)
        for (size_t i = 0; i < _kept.size(); ++i)
            _renumbered = _renumbered || _keptBatches[i] != _keptBatchesBefore[i];
    else
        _keptBatches.clear(), _keptBatchesBefore.clear();
    _complete = _kept == _keptBefore;
    if (!_complete || float(area) > kMostOfTheScreen * float(_screen.Area())) {
        _boxes.clear();
        Add(_screen);
    }
}

void ChangedAreas::AddUncovered(const Piece& piece, std::span<const Cover> covers, uint32_t batch) {
    // A cover that is in both frames, the same and above the share in the frame that the share is in, shows the same
    // there in both, whatever the share did beneath it. One that changed or moved is drawn again itself, over all
    // that it covered or covers. What a mask holds may show in a batch above the cover, so a mask is never left out.
    _parts.assign(1, piece.box);
    if (!piece.writesMask)
        for (const Cover& cover : covers) {
            if (cover.batch <= piece.batch || !_inBoth.contains(cover.key))
                continue;
            CutAway(_parts, cover.box);
        }
    for (const PixelBox& part : _parts) {
        Add(part);
        _changes.push_back({part, batch});
    }
}

void ChangedAreas::Add(PixelBox box) {
    if (box.IsEmpty())
        return;
    // A box joins another when the two together cost no more pixels than apart.
    for (size_t i = 0; i < _boxes.size();) {
        if (const PixelBox both = _boxes[i].Joined(box); both.Area() <= _boxes[i].Area() + box.Area()) {
            box = both;
            _boxes.erase(_boxes.begin() + std::ptrdiff_t(i));
            i = 0;
        } else {
            ++i;
        }
    }
    _boxes.push_back(box);
    if (_boxes.size() <= kMostBoxes)
        return;
    size_t first = 0, second = 1;
    int64_t least = INT64_MAX;
    for (size_t i = 0; i < _boxes.size(); ++i)
        for (size_t j = i + 1; j < _boxes.size(); ++j)
            if (const int64_t growth = _boxes[i].Joined(_boxes[j]).Area() - _boxes[i].Area() - _boxes[j].Area();
                growth < least) {
                least = growth;
                first = i;
                second = j;
            }
    const PixelBox both = _boxes[first].Joined(_boxes[second]);
    _boxes.erase(_boxes.begin() + std::ptrdiff_t(second));
    _boxes.erase(_boxes.begin() + std::ptrdiff_t(first));
    Add(both);
}

} // namespace Ruridid
