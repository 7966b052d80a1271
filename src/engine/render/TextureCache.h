#pragma once

#include "engine/render/Coverage.h"
#include "engine/render/Texture.h"

#include <functional>
#include <future>
#include <optional>
#include <unordered_map>

namespace Ruridid {

/// The textures that the graphics context holds. Files are decoded on worker threads and their pixels dropped once
/// uploaded; a big one is kept no larger than it is shown, and gets its smaller copies only once it is shown small. A
/// texture is freed the frame after its last owner lets go, and a picture's also once every renderer that shows it has
/// been faded out, and nothing has drawn it, for two seconds, or since another page's pictures were asked for. A big
/// picture's goes too a frame after its last renderer has been destroyed, though a template still holds it, unless a
/// live renderer has taken it up again.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();

    /// Frees what has died and uploads what has been decoded.
    void BeginFrame();
    /// Screen pixels to a design pixel, by which big pictures are first decoded.
    void SetScreenScale(float scale) { _screenScale = scale; }
    /// Gives back the pictures of a page that closed before the pictures of another were first asked for, once the
    /// frame's renderers have told which are shown and its draw list which are drawn, and before what was asked for
    /// comes in: otherwise the two would be held at once.
    void GiveBackClosedPages();
    /// Starts decoding a file, if it has not been decoded.
    void Prefetch(const Texture& texture);
    /// The same for a texture that this frame draws so, which keeps it from being given back while it is drawn. A big
    /// picture first asked for by a frame that draws it small is decoded with its smaller copies straight away.
    void PrefetchDrawn(const Texture& texture, Vec2 uvPerPixel);
    /// Waits for every decoding under way. True if there was one.
    bool Finish();
    /// Frames begun since a texture was last uploaded or freed.
    uint64_t FramesSinceChange() const { return _frame - _changedFrame; }
    /// The bytes of every picture uploaded or freed so far, at the size the driver holds it.
    uint64_t ChangedBytes() const { return _changedBytes; }

    /// What the frame has done since BeginFrame: the decodings that came in, and the pictures uploaded.
    struct Counts {
        int decodes = 0, uploads = 0;
        uint64_t uploadedBytes = 0;
    };
    const Counts& FrameCounts() const { return _counts; }

    /// True while a file has not yet been decoded for the first time and the decoding has not finished.
    bool IsDecoding(const Texture& texture);
    /// Of a big picture or a nine-slice. Null while the texture is on its first decoding, which Bind waits for. A
    /// broken file is logged once and drawn as nothing.
    const Coverage* CoverageOf(const Texture& texture);
    /// The coverage of what is uploaded already, if it is known: unlike CoverageOf, it neither begins nor finishes a
    /// decoding, which would then be made before the frame knows at what size it draws the picture.
    const Coverage* UploadedCoverageOf(const Texture& texture) const;
    /// Binds to the active unit, with the cheapest filter that suits `uvPerPixel`.
    void Bind(const Texture& texture, Vec2 uvPerPixel, bool repeat);
    /// Tells what Bind would sample now from every other state: another texture, other pixels, another upload, another
    /// filter or wrap. Changes nothing.
    uint64_t LookOf(const Texture& texture, Vec2 uvPerPixel, bool repeat) const;

    // What a decoding begun elsewhere, before the cache asks for it, needs to be taken up: the decodings of the first
    // scene's pictures, begun while the window opens, are made as the cache would make them.

    /// Premultiplied pixels ready for upload.
    struct Prepared {
        std::vector<Bitmap> levels;
        std::optional<Coverage> coverage;
        bool shrunk = false;
    };

    /// What a decoding is asked for: one request always gives the same pixels.
    struct Request {
        std::shared_ptr<const AssetFile> file;
        std::optional<Vec2i> sizeIfBig;
        bool mipmaps = false, sliced = false;

        bool operator==(const Request& other) const;
    };

    /// A decoding, not yet given to the workers.
    struct Decoding {
        std::future<Prepared> pending;
        /// Runs the decoding here and now unless a worker has begun it.
        std::function<void()> claim;
    };

    /// The request for a picture of that size in design pixels when it is wanted at `wantedSize`, in a context whose
    /// textures are at most `largestSide` across.
    static Request RequestFor(std::shared_ptr<const AssetFile> file, Vec2i size, bool sliced, Vec2 wantedSize,
                              int largestSide, bool wantsMipmaps);
    /// Makes the decoding that the request asks for, to be run on a worker or claimed.
    static Decoding Begin(const Request& request);

private:
    struct Entry {
        std::weak_ptr<const Texture> texture;
        std::optional<uint32_t> version;
        std::future<Prepared> pending;
        /// Runs the decoding of `pending` here and now unless a worker has begun it.
        std::function<void()> claim;
        uint32_t name = 0;
        Vec2i size;
        std::optional<Coverage> coverage;
        size_t levels = 0;
        bool alphaOnly = false, shrunk = false, mipmapped = false, wantsMipmaps = false;
        int filter = 0, wrap = 0;
        uint64_t lastDrawnFrame = 0;
        /// The frame in which its texture was first seen let go by every renderer since one last held it; 0 while held.
        uint64_t letGoFrame = 0;
        /// Renewed with each upload.
        Edition uploaded;
        /// The frame since which every renderer that shows it has been faded out; 0 while one is not.
        uint64_t fadedFrame = 0;
    };

    /// The first decoding of a picture, as it was asked for.
    struct Asked {
        uint64_t frame, bytes;
    };

    /// Whether a texture of that entry, so drawn, is drawn with its smaller copies.
    static bool UsesMipmaps(const Entry& entry, const Texture& texture, Vec2 uvPerPixel);
    /// `shrunk` tells pixels that are premultiplied and shrunk to `sizeIfBig` already; a big or `sliced` picture's
    /// coverage is found.
    static Prepared Prepare(Bitmap pixels, TextureFilter filter, std::optional<Vec2i> sizeIfBig, bool mipmaps,
                            bool shrunk = false, bool sliced = false);
    Entry& Find(const Texture& texture);
    Entry& Ready(const Texture& texture);
    void Decode(Entry& entry, const Texture& texture, Vec2 wantedSize);
    /// Whether every renderer that shows its decoded picture is faded out.
    static bool IsFaded(const Entry& entry, const Texture* texture);
    /// Deletes its texture; the entry is then erased.
    void GiveBack(Entry& entry);
    void Collect(Entry& entry);
    /// The bytes of the pictures asked for after that frame, of those of the last seconds.
    uint64_t BytesAskedSince(uint64_t frame) const;
    void Upload(Entry& entry, Prepared prepared);
    /// Uploads only the rows of an alpha texture that have changed since the entry's version; false when it cannot.
    bool UploadRows(Entry& entry, const Texture& texture);

    std::unordered_map<const Texture*, Entry> _entries;
    std::vector<Asked> _asked;
    bool _askedSinceLook = false;
    uint64_t _frame = 0, _changedFrame = 0, _changedBytes = 0;
    Counts _counts;
    float _screenScale = 1;
    int _largestSide = 0;
};

} // namespace Ruridid
