/*
 * Registers the engine's components: Scope and Text directly, and those for rendering, audio,
 * physics, animation and the user interface through the functions of their own modules.
 */
#include "engine/Engine.h"

#include "engine/animation/RegisterAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/scene/Container.h"
#include "engine/text/Text.h"
#include "engine/ui/UiLayout.h"

namespace Ruridid {

void RegisterEngine(Registry& registry) {
    registry.Add<Scope, Text>();
    RegisterRender(registry);
    RegisterAudio(registry);
    RegisterPhysics(registry);
    RegisterAnimation(registry);
    RegisterUi(registry);
}

} // namespace Ruridid
