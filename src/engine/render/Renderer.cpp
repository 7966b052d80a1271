/*
 * Holds the defaults that renderers share: a world box, the release of a picture's texture and a
 * private material.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Picture.h"
#include "engine/render/View.h"

namespace Ruridid {

Bounds Renderer::WorldBounds() const {
    const Rect rect = LocalRect();
    return Transformed({{rect.min, 0}, {rect.max, 0}}, Object().LocalToWorld());
}

void Renderer::OnDestroy() {
    if (const Picture* picture = ShownPicture(); picture && picture->GetTexture())
        picture->GetTexture()->letGo = true;
}

Material& Renderer::OwnMaterial() {
    // The null test comes first because two null pointers would compare equal and be dereferenced
    // below.
    if (!material || material != _ownMaterial.lock())
        _ownMaterial = material = material ? std::make_shared<Material>(*material) : std::make_shared<Material>();
    return *material;
}

} // namespace Ruridid
