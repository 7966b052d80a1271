#pragma once

#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRect.h"

namespace Ruridid {

/// How a partly filled image grows: from the left, from the bottom, or clockwise from the top.
enum class ImageFill { Horizontal, Vertical, Radial };
BOOST_DESCRIBE_ENUM(ImageFill, Horizontal, Vertical, Radial)

/// A picture, or a plain colour, in the interface. It covers its object's UiRect, nine-sliced if the picture has a
/// border; without a rectangle it has its own size and the picture's pivot.
class Image : public Renderer, public IUiContent {
public:
    /// Null draws a rectangle of the plain colour.
    std::shared_ptr<Picture> image;
    /// In local units. A side left at zero is the picture's own.
    Vec2 size;
    /// Keeps the picture's shape, as large as fits.
    bool fit = false;
    bool tiled = false;
    /// The share that shows, from 0 to 1.
    float amount = 1;
    ImageFill fill = ImageFill::Horizontal;
    /// Fills from the other side, or anticlockwise.
    bool reverse = false;
    /// Transparent parts catch it too.
    bool catchesPointer = true;
    /// How far beyond its edges it catches the pointer.
    float reach = 0;

    /// Gives the image, and its rectangle if it has one, the picture's own size.
    void SetNativeSize();
    Rect PointerArea() const;

    Vec2 NaturalSize(float width) const override;
    Vec2 NaturalPivot() const override;
    Rect LocalRect() const override;
    const Picture* ShownPicture() const override { return image.get(); }
    void Draw(DrawList& list) override;

private:
    float UnitsPerTexel() const;
    void DrawLinear(DrawList& list, const Rect& rect) const;
    void DrawRadial(DrawList& list, const Rect& rect) const;
    Rect Uv() const { return image ? image->Uv() : Rect(); }
    bool IsSliced() const { return image && !fit && image->Border() != Vec4(); }

    UiPlacement _placement;

    BOOST_DESCRIBE_CLASS(Image, (Renderer), (image, size, fit, tiled, amount, fill, reverse, catchesPointer, reach), (),
                         ())
};

} // namespace Ruridid
