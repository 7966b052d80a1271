#pragma once

#include "engine/render/Sprite.h"

namespace Ruridid {

/// One copy of the nearest picture above it, drawn as that picture is shown now: its image, its box and its
/// mirroring, and its fading. Several side by side, in a flat colour and under the picture, make an edge that sets a
/// picture off from the card or bubble behind it, whatever its own colours. Its Sprite on the same object gives the
/// colour, the order and the material.
class PictureEdge : public Component {
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<Sprite> _source;
    Color _color;

    BOOST_DESCRIBE_CLASS(PictureEdge, (Component), (), (), ())
};

} // namespace Ruridid
