#pragma once

#include "engine/render/DrawScope.h"
#include "engine/render/Material.h"

namespace Ruridid {

class DrawList;
class Picture;

/// Which side of the sprite masks a renderer shows on.
enum class Masking { None, Inside, Outside };
BOOST_DESCRIBE_ENUM(Masking, None, Inside, Outside)

/// A component that draws while it is enabled. See DrawOrder for what covers what.
class Renderer : public Component {
public:
    /// The extent of what it draws, in its object's space.
    virtual Rect LocalRect() const = 0;
    /// A renderer whose box is out of sight is not asked to draw.
    virtual Bounds WorldBounds() const;
    /// Adds its triangles. Not every frame is drawn, so nothing that the game can see may depend on this call.
    virtual void Draw(DrawList& list) = 0;
    /// The picture it draws, if any. Its texture is decoded ahead once the renderer is live.
    virtual const Picture* ShownPicture() const { return nullptr; }

    /// A material that no other renderer has: copied from `material` the first time, and after that has been replaced.
    Material& OwnMaterial();

    Color color;
    SortingLayer layer = SortingLayer::World;
    int order = 0;
    Masking masking = Masking::None;
    /// Shared with whoever else has it; null draws like a plain sprite.
    std::shared_ptr<Material> material;

protected:
    /// Lets the texture cache know that this renderer no longer holds its picture.
    void OnDestroy() override;

private:
    std::weak_ptr<Material> _ownMaterial;

    BOOST_DESCRIBE_CLASS(Renderer, (Component), (color, layer, order, masking, material), (), ())
};

} // namespace Ruridid
