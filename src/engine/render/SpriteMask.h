#pragma once

#include "engine/render/DrawScope.h"
#include "engine/render/Picture.h"

namespace Ruridid {

class DrawList;

/// A shape, itself unseen, that renderers with `masking` show only inside or only outside of. It reaches those in its
/// own sorting group (the scene, if it is in none), except where a group further in has masks of its own.
class SpriteMask : public Component {
public:
    void Draw(DrawList& list) const;

    /// Its alpha is the shape.
    std::shared_ptr<Picture> image;
    /// As in Sprite.
    Vec2 size;
    /// Makes it a window instead: everything below its object shows only inside it, and nothing else is masked.
    bool clipsChildren = false;

private:
    BOOST_DESCRIBE_CLASS(SpriteMask, (Component), (image, size, clipsChildren), (), ())
};

} // namespace Ruridid
