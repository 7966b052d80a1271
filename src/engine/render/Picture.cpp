/*
 * Builds a rectangle of a texture from an asset file or from a texture that code supplies, and
 * throws when the rectangle is empty. The first way makes its own texture and announces it through
 * PictureLoads; the second announces nothing. The scope object at the end raises and lowers the
 * count kept in that same service.
 */
#include "engine/render/Picture.h"

#include "engine/base/Errors.h"
#include "engine/scene/App.h"

namespace Ruridid {

Picture::Picture(const AssetFile& file) : _name(file.address) {
    const std::vector<float> size = file.Numbers("size"), pivot = file.Numbers("pivot"),
                             border = file.Numbers("border");
    // The bitmap is loaded for its size only when the file does not give two numbers.
    _pixels.max = size.size() == 2 ? Vec2(size[0], size[1]) : Vec2(Bitmap::Load(file).Size());
    // Negated so that a NaN size is refused too.
    if (!(_pixels.Width() > 0 && _pixels.Height() > 0))
        throw ContentError("The picture " + _name + " has no size");
    if (pivot.size() == 2)
        _pivot = {pivot[0], pivot[1]};
    if (border.size() == 4)
        _border = {border[0], border[1], border[2], border[3]};
    _texture = std::make_shared<Texture>(file, Vec2i(glm::ceil(_pixels.max)));
    _texture->sliced = _border != Vec4();
    App::Current().Get<PictureLoads>().loaded(*_texture);
}

Picture::Picture(std::shared_ptr<Texture> texture, std::optional<Rect> pixels, Vec2 pivot, float pixelsPerUnit,
                 Vec4 border)
    : _texture(std::move(texture)), _pivot(pivot), _border(border), _pixelsPerUnit(pixelsPerUnit) {
    if (!_texture || !(pixelsPerUnit > 0))
        throw ArgumentError("A picture needs a texture and a positive number of pixels to a unit");
    const Vec2 size = _texture->Size();
    _pixels = pixels.value_or(Rect{{0, 0}, size});
    if (!(_pixels.Width() > 0 && _pixels.Height() > 0) || !Rect{{0, 0}, size}.Contains(_pixels.min) ||
        !Rect{{0, 0}, size}.Contains(_pixels.max))
        throw ArgumentError("A picture's rectangle must lie in its texture and not be empty");
    // Pixels 64 to 128 across a texture 256 wide become 0.25 to 0.5.
    _uv = {_pixels.min / size, _pixels.max / size};
}

PicturesWaitUntilShown::PicturesWaitUntilShown(bool wait) : _wait(wait) {
    // A count rather than a flag, so that scopes may overlap.
    if (_wait)
        ++App::Current().Get<PictureLoads>().waitingUntilShown;
}

PicturesWaitUntilShown::~PicturesWaitUntilShown() {
    if (_wait)
        --App::Current().Get<PictureLoads>().waitingUntilShown;
}

} // namespace Ruridid
