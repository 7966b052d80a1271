#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"

namespace Ruridid {

/// Holds a mesh and draws it. The mesh may be changed at any time.
class MeshRenderer : public Renderer {
public:
    Rect LocalRect() const override { return mesh.GetBounds().Flat(); }
    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;
    const Picture* ShownPicture() const override { return image.get(); }

    Mesh mesh;
    /// Its whole texture is used. Without one: the material's "_MainTex", or else plain white.
    std::shared_ptr<Picture> image;

private:
    BOOST_DESCRIBE_CLASS(MeshRenderer, (Renderer), (mesh, image), (), ())
};

} // namespace Ruridid
