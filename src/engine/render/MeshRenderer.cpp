/*
 * Works out a mesh's bounds in the world and draws it, setting any image's texture before adding
 * the mesh.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"

namespace Ruridid {

Bounds MeshRenderer::WorldBounds() const {
    return Transformed(mesh.GetBounds(), Object().LocalToWorld());
}

void MeshRenderer::Draw(DrawList& list) {
    if (image)
        list.SetTexture(image->GetTexture().get());
    list.AddMesh(mesh);
}

} // namespace Ruridid
