#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Edition.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ruridid {

struct AssetFile;

enum class TextureFilter {
    /// Blends neighbouring texels, and uses smaller copies when drawn small.
    Smooth,
    /// Blends neighbouring texels but keeps no smaller copies: for atlases and for textures that often change.
    Linear,
    /// Texels as they are, not even premultiplied: for indices, palettes and other data.
    Point,
};

enum class TextureWrap { Clamp, Repeat };

/// Pixels to draw with: a picture file, which is decoded only once something is drawn, or a bitmap made by code.
/// Texture coordinates run from (0, 0) at the bottom left to (1, 1). Always held by a shared pointer.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    explicit Texture(Bitmap pixels, TextureFilter filter = TextureFilter::Smooth);
    /// `size` is in design pixels; the file may hold more.
    Texture(const AssetFile& file, Vec2i size);

    Vec2i Size() const { return _size; }
    TextureFilter Filter() const { return _filter; }
    /// The picture file, or null once the pixels are the code's own.
    const std::shared_ptr<const AssetFile>& File() const { return _file; }

    /// The pixels. Those of a file are decoded now, at the file's own size, and kept.
    const Bitmap& Pixels() const;
    /// Whether the pixels are held decoded.
    bool IsDecoded() const { return !_pixels.Bytes().empty(); }
    /// Lets the pixels of a file go, and asks the cache to give back its copy unless something still draws it: both
    /// are decoded again when next wanted. The pixels of code are kept.
    void LetGo();
    /// The pixels for changing in place; they are uploaded again when next drawn.
    Bitmap& Edit();
    /// As Edit, for a change to `count` rows from `first` on, which the cache may upload alone.
    Bitmap& EditRows(int first, int count);
    void Replace(Bitmap pixels);
    /// Grows with each change.
    uint32_t Version() const { return _version; }
    /// Tells this texture in this state from every other, and from itself before any change.
    uint64_t Look() const { return _edition.Value(); }
    /// The rows that have changed since that version, as the first and the one past the last; none when more than
    /// rows have changed, or when the changes are too many to tell.
    std::optional<std::pair<int, int>> RowsChangedSince(uint32_t version) const;

    TextureWrap wrap = TextureWrap::Clamp;
    /// Set for a nine-slice's file: the cache then learns where it is solid, however small, so that a solid middle
    /// stretched over a panel hides what lies beneath.
    bool sliced = false;
    /// The last frame in which a live renderer showed it, in sight or not, but not faded out; 0 while none has. Kept by
    /// the scene pass, which so tells when a picture is wanted again.
    mutable uint64_t lastLiveFrame = 0;
    /// The last frame in which a live renderer held it faded out, on a closed page or dialog.
    mutable uint64_t lastFadedFrame = 0;
    /// Set when a renderer that showed it is destroyed, and cleared by the scene pass whenever a live renderer holds
    /// it: a big picture that then only a template or an object switched off holds is given back once nothing draws it.
    mutable bool letGo = false;
    /// Set by LetGo, and cleared when the picture is drawn again or the cache has given its copy back.
    mutable bool givenBack = false;

private:
    struct RowChange {
        uint32_t version;
        int first, end;
    };

    void ChangedWhole();

    std::shared_ptr<const AssetFile> _file;
    mutable Bitmap _pixels;
    Vec2i _size;
    TextureFilter _filter = TextureFilter::Smooth;
    uint32_t _version = 0;
    /// The latest changes of rows, oldest first: every change after `_rowsKnownSince` is among them.
    std::vector<RowChange> _rowChanges;
    uint32_t _rowsKnownSince = 0;
    Edition _edition;
};

} // namespace Ruridid
