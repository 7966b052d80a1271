#include "engine/render/TextureCache.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Workers.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/render/EarlyDecodings.h"
#include "engine/render/ShrunkDecoding.h"
#include "engine/scene/App.h"

#include <GLES3/gl3.h>

#include <atomic>
#include <bit>
#include <condition_variable>
#include <mutex>

namespace Ruridid {
namespace {

/// From this many design pixels a picture is big.
constexpr int kBigArea = 300 * 300;
/// From this many design pixels a picture is decoded no larger than it is shown.
constexpr int kShrinkArea = 64 * 64;
/// From this many pixels across, a big picture is a background, which is never shown small enough to need mipmaps.
constexpr int kBackgroundWidth = 1200;
/// After this many frames faded out, a picture's pixels are given back.
constexpr uint64_t kClosedFrames = 120;
/// Pictures of this many bytes asked for since a picture was faded out mean that another page has opened in its place:
/// it is given back then, rather than kept beside that page's pictures.
constexpr uint64_t kBytesOfAnotherPage = 1 << 20;
/// A shrunk picture that is shown with fewer texels to a pixel is decoded again, larger.
constexpr float kFewestTexels = 0.85f;

/// A picture that is shrunk holds both sizes for a moment, and many big ones decoding at once would set the app's peak
/// of memory. So only this many pixels decode at a time; a bigger picture decodes alone.
constexpr int64_t kPixelsDecodingAtOnce = 2'000'000;

/// The pixels that are decoding now.
struct DecodingPool {
    std::mutex mutex;
    std::condition_variable freed;
    int64_t taken = 0;
} decoding;

/// A decoding's share of the pixels that may decode at once, waited for and held for as long as it lives.
class DecodingShare {
public:
    explicit DecodingShare(int64_t pixels) : _pixels(pixels) {
        std::unique_lock lock(decoding.mutex);
        decoding.freed.wait(lock,
                            [&] { return decoding.taken == 0 || decoding.taken + _pixels <= kPixelsDecodingAtOnce; });
        decoding.taken += _pixels;
    }
    DecodingShare(const DecodingShare&) = delete;
    ~DecodingShare() {
        {
            const std::lock_guard lock(decoding.mutex);
            decoding.taken -= _pixels;
        }
        decoding.freed.notify_all();
    }

private:
    int64_t _pixels;
};

/// Whether a big picture decoded at `size` is shrunk to be kept at `wanted`.
bool Shrinks(Vec2i size, Vec2i wanted) {
    return float(wanted.x) * 1.1f < float(size.x);
}

float TexelsPerPixel(Vec2 uvPerPixel, Vec2i size) {
    const Vec2 density = uvPerPixel * Vec2(size);
    return std::max(density.x, density.y);
}

Vec2i Rounded(Vec2 size) {
    return glm::max(Vec2i(glm::round(size)), 1);
}

} // namespace

TextureCache::TextureCache() {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_largestSide);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

TextureCache::~TextureCache() {
    for (auto& [texture, entry] : _entries)
        glDeleteTextures(1, &entry.name);
}

void TextureCache::BeginFrame() {
    ++_frame;
    _counts = {};
    std::erase_if(_asked, [&](const Asked& asked) { return asked.frame + kClosedFrames < _frame; });
    // What goes is given back before what has been decoded is uploaded, so that the two are never held at once.
    for (auto it = _entries.begin(); it != _entries.end();) {
        Entry& entry = it->second;
        const std::shared_ptr<const Texture> texture = entry.texture.lock();
        const bool given = texture && texture->File() && entry.name != 0 && !entry.pending.valid();
        entry.fadedFrame = IsFaded(entry, texture.get()) ? (entry.fadedFrame ? entry.fadedFrame : _frame) : 0;
        // A picture of a page that has stayed closed for a while is decoded again when the page next opens. What
        // draws a picture without showing it on a renderer, such as a mask cut in the shape of a faded image, keeps
        // it: given back, it would be decoded again in every frame that draws it.
        const bool closed = given && texture->lastFadedFrame > texture->lastLiveFrame + kClosedFrames &&
                            entry.lastDrawnFrame + kClosedFrames < _frame;
        // A big picture whose renderers have all been destroyed, as a chapter's when the book pages on, is given back
        // though a template still holds it: otherwise it would stay decoded beside the pictures of what comes next. A
        // copy made in the next frame's logic takes it up in that frame's pass, which runs after this, so it goes only
        // once that pass too has found no live renderer holding it, and nothing has drawn it meanwhile.
        entry.letGoFrame = texture && texture->letGo ? (entry.letGoFrame ? entry.letGoFrame : _frame) : 0;
        const bool letGo = given && entry.letGoFrame != 0 && entry.letGoFrame + 1 < _frame &&
                           entry.lastDrawnFrame < entry.letGoFrame && texture->Size().x * texture->Size().y >= kBigArea;
        // A picture that only a configuration held after its scene went, and that nothing has drawn since.
        const bool givenBack = given && texture->givenBack && entry.lastDrawnFrame + 1 < _frame;
        if (!texture || closed || letGo || givenBack) {
            GiveBack(entry);
            it = _entries.erase(it);
            continue;
        }
        ++it;
    }
    for (auto& [texture, entry] : _entries)
        if (entry.pending.valid() && entry.pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            Collect(entry);
}

void TextureCache::GiveBackClosedPages() {
    if (!std::exchange(_askedSinceLook, false))
        return;
    // A page that opens again at once finds its pictures; so does one that opens as another closes, since what was
    // asked for then came before its pictures were faded out.
    for (auto it = _entries.begin(); it != _entries.end();) {
        Entry& entry = it->second;
        const std::shared_ptr<const Texture> texture = entry.texture.lock();
        if (entry.fadedFrame && IsFaded(entry, texture.get()) && entry.lastDrawnFrame < entry.fadedFrame &&
            BytesAskedSince(entry.fadedFrame) >= kBytesOfAnotherPage) {
            GiveBack(entry);
            it = _entries.erase(it);
            continue;
        }
        ++it;
    }
}

bool TextureCache::IsFaded(const Entry& entry, const Texture* texture) {
    return texture && texture->File() && entry.name != 0 && !entry.pending.valid() &&
           texture->lastFadedFrame > texture->lastLiveFrame;
}

void TextureCache::GiveBack(Entry& entry) {
    _changedFrame = _frame;
    _changedBytes += uint64_t(entry.size.x) * uint64_t(entry.size.y) * (entry.alphaOnly ? 1 : 4);
    glDeleteTextures(1, &entry.name);
}

bool TextureCache::Finish() {
    bool any = false;
    for (auto& [texture, entry] : _entries) {
        if (entry.pending.valid()) {
            Collect(entry);
            any = true;
        }
    }
    return any;
}

TextureCache::Entry& TextureCache::Find(const Texture& texture) {
    Entry& entry = _entries[&texture];
    if (entry.texture.expired()) {
        glDeleteTextures(1, &entry.name);
        entry = {texture.shared_from_this()};
        texture.givenBack = false;
    }
    return entry;
}

void TextureCache::Prefetch(const Texture& texture) {
    if (!texture.File())
        return;
    if (Entry& entry = Find(texture); !entry.version) {
        entry.version = texture.Version();
        Decode(entry, texture, Vec2(texture.Size()) * _screenScale);
    }
}

void TextureCache::PrefetchDrawn(const Texture& texture, Vec2 uvPerPixel) {
    texture.givenBack = false;
    if (!texture.File())
        return;
    Entry& entry = Find(texture);
    entry.lastDrawnFrame = _frame;
    // Otherwise it would be decoded without its smaller copies, drawn so once, and decoded again with them. Not while
    // the first scene's pictures are decoded ahead as they were asked for, lest the frame decode its own.
    const EarlyDecodings* early = App::Current().Find<EarlyDecodings>();
    if (!entry.version && !(early && !early->IsClosed()) && texture.Filter() == TextureFilter::Smooth) {
        const Request request = RequestFor(texture.File(), texture.Size(), texture.sliced,
                                           Vec2(texture.Size()) * _screenScale, _largestSide, false);
        if (!request.mipmaps && TexelsPerPixel(uvPerPixel, *request.sizeIfBig) > kMostTexelsWithoutMipmaps)
            entry.wantsMipmaps = true;
    }
    Prefetch(texture);
}

bool TextureCache::Request::operator==(const Request& other) const {
    return file->address == other.file->address && file->path == other.file->path && file->bytes == other.file->bytes &&
           sizeIfBig == other.sizeIfBig && mipmaps == other.mipmaps && sliced == other.sliced;
}

TextureCache::Request TextureCache::RequestFor(std::shared_ptr<const AssetFile> file, Vec2i size, bool sliced,
                                               Vec2 wantedSize, int largestSide, bool wantsMipmaps) {
    std::optional<Vec2i> sizeIfBig;
    if (size.x * size.y >= kShrinkArea)
        sizeIfBig = Rounded(glm::min(wantedSize, Vec2(largestSide)));
    // A big picture is decoded at the size it is shown, which needs no smaller copies until it is shown smaller.
    const bool mipmaps = !sizeIfBig || wantsMipmaps;
    return {std::move(file), sizeIfBig, mipmaps, sliced};
}

TextureCache::Decoding TextureCache::Begin(const Request& request) {
    const auto job = std::make_shared<std::packaged_task<Prepared()>>([request] {
        const AssetFile& file = *request.file;
        Trace::Scope scope("pictures", "decode");
        if (scope)
            scope.Arg("file", file.address);
        const std::optional<Vec2i>& sizeIfBig = request.sizeIfBig;
        const std::string bytes = file.Read();
        const std::span pixels(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        const std::optional<Vec2i> size = Bitmap::SizeOf(pixels);
        // A picture to be shrunk is read straight into its smaller size where it can be, and then holds no more.
        if (size && sizeIfBig && Shrinks(*size, *sizeIfBig)) {
            const DecodingShare share(int64_t(sizeIfBig->x) * sizeIfBig->y);
            if (std::optional<Bitmap> shrunk = DecodeShrunkPremultiplied(pixels, file.address, *sizeIfBig))
                return Prepare(std::move(*shrunk), TextureFilter::Smooth, sizeIfBig, request.mipmaps, true);
        }
        const DecodingShare share(size ? int64_t(size->x) * size->y : 0);
        return Prepare(Bitmap::Decode(pixels, file.address), TextureFilter::Smooth, sizeIfBig, request.mipmaps, false,
                       request.sliced);
    });
    const auto claimed = std::make_shared<std::atomic_flag>();
    return {job->get_future(), [job, claimed] {
                if (!claimed->test_and_set())
                    (*job)();
            }};
}

uint64_t TextureCache::BytesAskedSince(uint64_t frame) const {
    uint64_t bytes = 0;
    for (const Asked& asked : _asked)
        if (asked.frame > frame)
            bytes += asked.bytes;
    return bytes;
}

void TextureCache::Decode(Entry& entry, const Texture& texture, Vec2 wantedSize) {
    // A picture that was not decoded before: a decoding again, larger or with smaller copies, brings no new page.
    if (entry.name == 0 && !entry.pending.valid()) {
        _asked.push_back({_frame, uint64_t(texture.Size().x) * uint64_t(texture.Size().y) * 4});
        _askedSinceLook = true;
    }
    const Request request =
        RequestFor(texture.File(), texture.Size(), texture.sliced, wantedSize, _largestSide, entry.wantsMipmaps);
    // One begun before the window opened is on the workers already.
    EarlyDecodings* early = App::Current().Find<EarlyDecodings>();
    std::optional<Decoding> decoding = early ? early->Take(request) : std::nullopt;
    const bool begun = decoding.has_value();
    if (!begun)
        decoding = Begin(request);
    entry.pending = std::move(decoding->pending);
    // A frame that needs the picture decodes it itself rather than wait for the pictures queued before it.
    entry.claim = std::move(decoding->claim);
    if (!begun)
        Workers::Current().Run(entry.claim);
}

TextureCache::Prepared TextureCache::Prepare(Bitmap pixels, TextureFilter filter, std::optional<Vec2i> sizeIfBig,
                                             bool mipmaps, bool shrunk, bool sliced) {
    Prepared prepared;
    if (filter != TextureFilter::Point && !shrunk)
        pixels.PremultiplyAlpha();
    if (sizeIfBig) {
        prepared.shrunk = shrunk || Shrinks(pixels.Size(), *sizeIfBig);
        if (prepared.shrunk && !shrunk)
            pixels = pixels.Shrunk(*sizeIfBig);
        prepared.coverage = Coverage::Of(pixels);
    } else if (sliced) {
        prepared.coverage = Coverage::Of(pixels);
    }
    // Glows, rays and soft shapes are white and tinted where they are drawn: they need a quarter of the memory.
    if (filter != TextureFilter::Point)
        if (std::optional<Bitmap> alpha = pixels.AlphaOfWhite())
            pixels = std::move(*alpha);
    const bool wantsMipmaps =
        mipmaps && filter == TextureFilter::Smooth && !(sizeIfBig && pixels.Width() >= kBackgroundWidth);
    // Room for every level at once: a growing vector copies the bitmaps that it holds rather than move them (the move
    // of their size is not marked as one that cannot throw), and would hold the chain twice over for a moment.
    prepared.levels.reserve(wantsMipmaps ? size_t(std::bit_width(unsigned(std::max(pixels.Width(), pixels.Height()))))
                                         : 1);
    prepared.levels.push_back(std::move(pixels));
    while (wantsMipmaps && prepared.levels.back().Size() != Vec2i(1))
        prepared.levels.push_back(prepared.levels.back().Shrunk(prepared.levels.back().Size() / 2));
    return prepared;
}

void TextureCache::Collect(Entry& entry) {
    ++_counts.decodes;
    try {
        if (const auto claim = std::exchange(entry.claim, {}))
            claim();
        Prepared prepared;
        {
            Trace::Scope scope("pictures", "wait");
            prepared = entry.pending.get();
        }
        Upload(entry, std::move(prepared));
    } catch (const ContentError& error) {
        Log::Error(error.what());
        Upload(entry, {{Bitmap(1, 1)}});
    }
}

void TextureCache::Upload(Entry& entry, Prepared prepared) {
    Trace::Scope scope("pictures", "upload");
    if (scope)
        if (const std::shared_ptr<const Texture> texture = entry.texture.lock(); texture && texture->File())
            scope.Arg("file", texture->File()->address);
    const Bitmap& top = prepared.levels.front();
    const bool alphaOnly = top.GetFormat() == PixelFormat::Alpha;
    // A texture that changes keeps its storage while its size and kind of pixels stay.
    const bool fits = entry.name != 0 && entry.size == top.Size() && entry.alphaOnly == alphaOnly &&
                      entry.levels == prepared.levels.size();
    if (!fits) {
        glDeleteTextures(1, &entry.name);
        glGenTextures(1, &entry.name);
        glBindTexture(GL_TEXTURE_2D, entry.name);
        glTexStorage2D(GL_TEXTURE_2D, GLsizei(prepared.levels.size()), alphaOnly ? GL_R8 : GL_RGBA8, top.Width(),
                       top.Height());
        if (alphaOnly)
            for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
                glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        entry.filter = entry.wrap = 0;
    } else {
        glBindTexture(GL_TEXTURE_2D, entry.name);
    }
    for (GLint level = 0; const Bitmap& pixels : prepared.levels)
        glTexSubImage2D(GL_TEXTURE_2D, level++, 0, 0, pixels.Width(), pixels.Height(), alphaOnly ? GL_RED : GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels.Bytes().data());
    entry.size = top.Size();
    entry.levels = prepared.levels.size();
    entry.alphaOnly = alphaOnly;
    entry.coverage = std::move(prepared.coverage);
    entry.shrunk = prepared.shrunk;
    entry.mipmapped = prepared.levels.size() > 1;
    entry.uploaded.Renew();
    _changedFrame = _frame;
    _changedBytes += uint64_t(top.Width()) * uint64_t(top.Height()) * (alphaOnly ? 1 : 4);
    ++_counts.uploads;
    _counts.uploadedBytes += uint64_t(top.Width()) * uint64_t(top.Height()) * (alphaOnly ? 1 : 4);
}

bool TextureCache::UploadRows(Entry& entry, const Texture& texture) {
    if (entry.name == 0 || !entry.version || texture.File() || entry.levels != 1 || !entry.alphaOnly)
        return false;
    const std::optional<std::pair<int, int>> rows = texture.RowsChangedSince(*entry.version);
    const Bitmap& pixels = texture.Pixels();
    if (!rows || pixels.GetFormat() != PixelFormat::Alpha || pixels.Size() != entry.size)
        return false;
    if (rows->first < rows->second) {
        glBindTexture(GL_TEXTURE_2D, entry.name);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows->first, pixels.Width(), rows->second - rows->first, GL_RED,
                        GL_UNSIGNED_BYTE, pixels.Row(rows->first).data());
        entry.uploaded.Renew();
    }
    return true;
}

TextureCache::Entry& TextureCache::Ready(const Texture& texture) {
    Prefetch(texture);
    Entry& entry = Find(texture);
    if (entry.version != texture.Version()) {
        const bool rowsOnly = UploadRows(entry, texture);
        entry.version = texture.Version();
        if (rowsOnly)
            return entry;
        entry.pending = {};
        entry.claim = {};
        const Bitmap& pixels = texture.Pixels();
        Upload(entry, Prepare(pixels.Bytes().empty() ? Bitmap(1, 1) : pixels, texture.Filter(), {}, true));
    } else if (entry.name == 0) {
        Collect(entry);
    }
    return entry;
}

bool TextureCache::IsDecoding(const Texture& texture) {
    if (!texture.File())
        return false;
    Prefetch(texture);
    const Entry& entry = Find(texture);
    return entry.name == 0 && entry.pending.valid() &&
           entry.pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

const Coverage* TextureCache::CoverageOf(const Texture& texture) {
    if (!texture.File() || (texture.Size().x * texture.Size().y < kBigArea && !texture.sliced) || IsDecoding(texture))
        return nullptr;
    const Entry& entry = Ready(texture);
    return entry.coverage ? &*entry.coverage : nullptr;
}

const Coverage* TextureCache::UploadedCoverageOf(const Texture& texture) const {
    const auto found = _entries.find(&texture);
    if (found == _entries.end() || found->second.texture.expired() || found->second.name == 0 ||
        found->second.version != texture.Version() || !found->second.coverage)
        return nullptr;
    return &*found->second.coverage;
}

bool TextureCache::UsesMipmaps(const Entry& entry, const Texture& texture, Vec2 uvPerPixel) {
    return texture.Filter() == TextureFilter::Smooth && entry.mipmapped &&
           TexelsPerPixel(uvPerPixel, entry.size) > kMostTexelsWithoutMipmaps;
}

uint64_t TextureCache::LookOf(const Texture& texture, Vec2 uvPerPixel, bool repeat) const {
    const auto found = _entries.find(&texture);
    const bool known = found != _entries.end() && !found->second.texture.expired();
    const uint64_t uploaded = known ? found->second.uploaded.Value() : 0;
    const bool mipmaps = known && UsesMipmaps(found->second, texture, uvPerPixel);
    const bool wraps = repeat || texture.wrap == TextureWrap::Repeat;
    return texture.Look() * 0x9E3779B97F4A7C15u ^ uploaded << 2 ^ uint64_t(mipmaps) << 1 ^ uint64_t(wraps);
}

void TextureCache::Bind(const Texture& texture, Vec2 uvPerPixel, bool repeat) {
    Entry& entry = Ready(texture);
    glBindTexture(GL_TEXTURE_2D, entry.name);

    const float texels = TexelsPerPixel(uvPerPixel, entry.size);
    if (entry.shrunk && !entry.pending.valid() && texels > 0 && texels < kFewestTexels && entry.size.x < _largestSide) {
        Trace::Instant("pictures", "decode larger", "file", texture.File()->address);
        Decode(entry, texture, Vec2(entry.size) * (1.2f / texels));
    }
    // Shown smaller than it was decoded, it is decoded again with its smaller copies; till then it is drawn without.
    const bool small = texture.Filter() == TextureFilter::Smooth && texels > kMostTexelsWithoutMipmaps;
    if (small && !entry.mipmapped && !entry.wantsMipmaps && texture.File() && !entry.pending.valid() &&
        entry.size != Vec2i(1)) {
        entry.wantsMipmaps = true;
        Trace::Instant("pictures", "decode with smaller copies", "file", texture.File()->address);
        Decode(entry, texture, Vec2(entry.size));
    }

    const int plain = texture.Filter() == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    const bool mipmaps = UsesMipmaps(entry, texture, uvPerPixel);
    if (const int filter = mipmaps ? GL_LINEAR_MIPMAP_LINEAR : plain; std::exchange(entry.filter, filter) != filter) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, plain);
    }
    const int wrap = repeat || texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    if (std::exchange(entry.wrap, wrap) != wrap) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
}

} // namespace Ruridid
