#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/Workers.h"
#include "engine/render/TextureCache.h"

#include <span>

namespace Ruridid {

/// A picture file that a scene shows as it begins, with its size in design pixels.
struct ScenePicture {
    AssetFile file;
    Vec2i size;
    /// A nine-slice's.
    bool sliced = false;
};

/// The pictures that the expanded data of a scene names, largest first, but for those below an object or a component
/// switched off and those that only an animator's states name. A picture whose size the content build did not record
/// is left out. On any thread.
std::vector<ScenePicture> PicturesOf(const Data& scene, Assets& assets);

/// The first scene's pictures, decoded while the window and its graphics context open. A window's texture cache takes
/// up each decoding as it first asks for that picture, in the same form; the window lets go of the rest once its first
/// frame is painted. An app service, on the main thread.
class EarlyDecodings {
public:
    /// Decodings on their way, not yet given to the service.
    class Begun {
    private:
        friend class EarlyDecodings;
        std::vector<std::pair<TextureCache::Request, TextureCache::Decoding>> _decodings;
    };

    /// Begins decoding the pictures on the workers as a window of that size would first ask for them, up to a few
    /// screens of pixels. On any thread, so that the decoding can begin as soon as the scene's files are parsed.
    static Begun Begin(std::span<const ScenePicture> pictures, Vec2i screenSize, Workers& workers);
    /// Keeps what was begun for the window's cache to take up; once let go, it frees them.
    void Start(Begun begun);
    /// Begins decoding the pictures and keeps them, unless let go.
    void Start(std::span<const ScenePicture> pictures, Vec2i screenSize) {
        if (!_closed)
            Start(Begin(pictures, screenSize, Workers::Current()));
    }
    /// Frees the decodings that no cache has taken up, and starts no more.
    void LetGo();
    /// How many decodings a cache has taken up.
    int Taken() const { return _taken; }
    /// Once let go, no more decodings are begun or kept.
    bool IsClosed() const { return _closed; }
    /// The decoding begun for that request, if any, which a cache then owns.
    std::optional<TextureCache::Decoding> Take(const TextureCache::Request& request);

private:
    std::vector<std::pair<TextureCache::Request, TextureCache::Decoding>> _started;
    int _taken = 0;
    bool _closed = false;
};

} // namespace Ruridid
