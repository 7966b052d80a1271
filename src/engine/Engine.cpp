#include "engine/Engine.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/scene/Container.h"
#include "engine/text/Text.h"

namespace Ruridid {

void RegisterEngine(Registry& registry) {
    registry.Add<Scope, Text>();
    RegisterRender(registry);
    RegisterAudio(registry);
    RegisterPhysics(registry);
}

} // namespace Ruridid
