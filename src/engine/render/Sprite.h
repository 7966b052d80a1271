#pragma once

#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"

namespace Ruridid {

/// Draws a picture with its pivot on the object's origin.
class Sprite : public Renderer {
public:
    Rect LocalRect() const override;
    void Draw(DrawList& list) override;
    const Picture* ShownPicture() const override { return image.get(); }

    /// Null draws nothing.
    std::shared_ptr<Picture> image;
    /// In units. The picture is stretched to it, nine-sliced if it has a border, or repeated if `tiled`. A side that is
    /// zero keeps the picture's own.
    Vec2 size;
    bool tiled = false;
    /// If set, the picture is instead scaled to fit this box, keeping its shape, and centred whatever its pivot.
    Vec2 fit;
    /// Mirrors about the origin.
    bool flipX = false, flipY = false;

private:
    BOOST_DESCRIBE_CLASS(Sprite, (Renderer), (image, size, tiled, fit, flipX, flipY), (), ())
};

} // namespace Ruridid
