#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Event.h"
#include "engine/render/Texture.h"

namespace Ruridid {

/// A rectangle of a texture with a size in the world, a pivot and a nine-slice border. Its pixels are design pixels,
/// however many its file holds. Loading one reads no file: see Texture.
class Picture : public Asset {
public:
    static constexpr std::string_view kExtensions = ".png .jpg .jpeg";

    explicit Picture(const AssetFile& file);
    /// The whole texture, or a rectangle of its pixels.
    explicit Picture(std::shared_ptr<Texture> texture, std::optional<Rect> pixels = {}, Vec2 pivot = Vec2(0.5f),
                     float pixelsPerUnit = kPixelsPerUnit, Vec4 border = {});

    /// The address with its extension; empty for a picture made by code.
    const std::string& Name() const { return _name; }
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    /// The part of the texture, in its pixels and in texture coordinates.
    const Rect& PixelRect() const { return _pixels; }
    const Rect& Uv() const { return _uv; }
    Vec2 PixelSize() const { return _pixels.Size(); }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    /// In units.
    Vec2 Size() const { return PixelSize() / _pixelsPerUnit; }
    /// From (0, 0) at the bottom left to (1, 1).
    Vec2 Pivot() const { return _pivot; }
    /// Left, bottom, right and top, in pixels.
    const Vec4& Border() const { return _border; }
    /// In units, about the pivot.
    Rect LocalRect() const { return {-_pivot * Size(), (1.f - _pivot) * Size()}; }

    void LetGo() override {
        if (_texture)
            _texture->LetGo();
    }

private:
    std::string _name;
    std::shared_ptr<Texture> _texture;
    Rect _pixels, _uv{{0, 0}, {1, 1}};
    Vec2 _pivot{0.5f};
    Vec4 _border;
    float _pixelsPerUnit = kPixelsPerUnit;
};

/// The service through which a window hears of each picture file as it is loaded, so as to decode it in advance.
struct PictureLoads {
    Event<const Texture&> loaded;
    /// Above 0 while pictures are loaded that nothing shows yet: see PicturesWaitUntilShown.
    int waitingUntilShown = 0;
};

/// While one lives, the pictures loaded are not decoded in advance but wait until a renderer first shows them, as
/// those of a page switched off do: for a view that loads its picture before its page opens. On the main thread.
class PicturesWaitUntilShown {
public:
    explicit PicturesWaitUntilShown(bool wait = true);
    ~PicturesWaitUntilShown();
    PicturesWaitUntilShown(const PicturesWaitUntilShown&) = delete;
    PicturesWaitUntilShown& operator=(const PicturesWaitUntilShown&) = delete;

private:
    bool _wait;
};

} // namespace Ruridid
