/*
 * Holds pixels that come from a file, decoded on first use, or belong to code, and numbers their
 * changes. Editing drops the file, after which LetGo does nothing. Row edits are logged for
 * RowsChangedSince to sum up, and a whole change empties that log.
 */
#include "engine/render/Texture.h"

#include "engine/assets/Assets.h"

namespace Ruridid {

Texture::Texture(Bitmap pixels, TextureFilter filter)
    : _pixels(std::move(pixels)), _size(_pixels.Size()), _filter(filter) {}

Texture::Texture(const AssetFile& file, Vec2i size) : _file(std::make_shared<AssetFile>(file)), _size(size) {}

const Bitmap& Texture::Pixels() const {
    if (_file && _pixels.Bytes().empty())
        _pixels = Bitmap::Load(*_file);
    return _pixels;
}

void Texture::LetGo() {
    if (!_file)
        return;
    _pixels = Bitmap();
    givenBack = true;
}

namespace {

/// Enough for the glyphs that a frame or two add to a page.
constexpr size_t kMostRowChanges = 32;

} // namespace

Bitmap& Texture::Edit() {
    // Has to come before the file is dropped, which is the only source of pixels not yet decoded.
    Pixels();
    _file.reset();
    ChangedWhole();
    return _pixels;
}

Bitmap& Texture::EditRows(int first, int count) {
    Pixels();
    _file.reset();
    if (_rowChanges.size() == kMostRowChanges) {
        // The dropped entry's own version can still be answered, as only later changes count for
        // it.
        _rowsKnownSince = _rowChanges.front().version;
        _rowChanges.erase(_rowChanges.begin());
    }
    _rowChanges.push_back({++_version, first, first + count});
    _edition.Renew();
    return _pixels;
}

void Texture::Replace(Bitmap pixels) {
    _file.reset();
    _pixels = std::move(pixels);
    _size = _pixels.Size();
    ChangedWhole();
}

void Texture::ChangedWhole() {
    _rowsKnownSince = ++_version;
    _rowChanges.clear();
    _edition.Renew();
}

std::optional<std::pair<int, int>> Texture::RowsChangedSince(uint32_t version) const {
    if (version < _rowsKnownSince)
        return std::nullopt;
    // Starts as an empty range. If [3, 5) changed at version 6 and [10, 12) at 7, version 5 gets
    // (3, 12) and version 6 gets (10, 12).
    std::pair rows(_size.y, 0);
    for (const RowChange& change : _rowChanges)
        if (change.version > version)
            rows = {std::min(rows.first, change.first), std::max(rows.second, change.end)};
    return rows.first < rows.second ? rows : std::pair(0, 0);
}

} // namespace Ruridid
