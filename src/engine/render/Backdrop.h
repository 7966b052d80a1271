#pragma once

#include "engine/render/Renderer.h"

namespace Ruridid {

/// Fills the whole window, wherever the camera and its object are, with one colour or a gradient. Much cheaper than a
/// picture. It is in the Background layer unless told otherwise; in a higher one it makes a veil.
class Backdrop : public Renderer {
public:
    Backdrop() { layer = SortingLayer::Background; }

    Rect LocalRect() const override { return {}; }
    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;

    /// From top to bottom, evenly spaced. `color` tints them, and stands alone when there are none.
    std::vector<Color> colors;

private:
    BOOST_DESCRIBE_CLASS(Backdrop, (Renderer), (colors), (), ())
};

} // namespace Ruridid
