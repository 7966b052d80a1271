#pragma once

#include "engine/render/ChangedAreas.h"
#include "engine/render/DrawList.h"

#include <unordered_map>
#include <vector>

namespace Ruridid {

/// Lets a slow motion step on the screen a pixel at a time rather than change a little of every pixel it covers in
/// every frame. A renderer's share of the frame that differs from the way it was last drawn only in where its vertices
/// lie, each by less than `kStep` pixels on the screen, is drawn as it was last drawn, so that the frame does not
/// change there at all. Once a vertex has come `kStep` away, the share is drawn exactly where it now is; and a share
/// that is the same in two frames running has come to rest and is drawn exactly too, so a still picture, a fast
/// motion and the end of every motion are what they would be without this.
///
/// What is held is only what the painter is given: objects, colliders and hit tests keep their true places. The shares
/// that write a mask and those that read it are held together or not at all, so that a mask always cuts what it masks
/// where it was drawn with it.
class PixelSteps {
public:
    /// How far, in screen pixels, a vertex may move from where it was drawn before its share is drawn again.
    static constexpr float kStep = 1;

    /// Puts back the vertices of every share that it holds in this frame. `whole` stands for what touches every pixel
    /// (ChangedAreas::Compare): when it differs from last time, every share is drawn where it is. `lookOf` tells the
    /// look of a batch's textures, which must be the same for a share to be held.
    void Hold(DrawList& list, uint64_t whole, const ChangedAreas::LookOf& lookOf);
    /// Draws every share where it is in the next frame, as after the picture is lost.
    void Forget() { _known = false; }

private:
    static constexpr uint32_t kNone = UINT32_MAX;

    /// A share as it was given and as it was drawn.
    struct Share {
        const void* owner = nullptr;
        /// Everything about it but where its vertices lie and their colours: its batches' styles and looks, its
        /// triangles and texture coordinates.
        uint64_t shape = 0;
        /// Its vertices as given, in `_given`, and, when it was held, as drawn, in `_drawn`.
        uint32_t first = 0, count = 0, drawn = kNone;
        /// The set of masks that it writes or reads, if any.
        int mask = -1;
    };

    enum class Fate : uint8_t { Same, Held, Moved };

    void Measure(const DrawList& list, const ChangedAreas::LookOf& lookOf);

    std::vector<Share> _shares, _before;
    std::vector<DrawList::PackedVertex> _given, _givenBefore, _drawn, _drawnBefore;
    /// The style and look of each batch of the list.
    std::vector<uint64_t> _batchKeys;
    std::vector<Fate> _fates;
    std::vector<uint32_t> _matches;
    /// For each owner, its first share in the frame before that is not yet matched, and for each share there, the
    /// next of the same owner: a mask may be drawn more than once in a frame.
    std::unordered_map<const void*, uint32_t> _firstOf;
    std::vector<uint32_t> _nextOf;
    std::unordered_map<int, bool> _maskMoved;
    uint64_t _whole = 0;
    bool _known = false;
};

} // namespace Ruridid
