/*
 * Hands the registry, in one call, the component classes that draw or shape how others are drawn.
 */
#include "engine/render/Render.h"

#include "engine/render/Backdrop.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteMask.h"

namespace Ruridid {

void RegisterRender(Registry& registry) {
    registry.Add<AlphaGroup, Backdrop, Camera, MeshRenderer, Particles, SortingGroup, Sprite, SpriteMask>();
}

} // namespace Ruridid
