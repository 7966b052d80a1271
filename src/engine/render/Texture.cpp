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

Bitmap& Texture::Edit() {
    Pixels();
    _file.reset();
    ++_version;
    return _pixels;
}

void Texture::Replace(Bitmap pixels) {
    _file.reset();
    _pixels = std::move(pixels);
    _size = _pixels.Size();
    ++_version;
}

} // namespace Ruridid
