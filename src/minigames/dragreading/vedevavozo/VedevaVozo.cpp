/*
 * Adds the game's scenario, the word chooser with its bubbles, the shark with its scrolling and
 * lanes, and the runner with its obstacles to the registry in one call.
 */
#include "minigames/dragreading/vedevavozo/VedevaVozo.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "imaging/sprites/BackgroundScroll.h"
#include "imaging/sprites/SpriteScroll.h"
#include "minigames/dragreading/vedevavozo/Bubbles.h"
#include "minigames/dragreading/vedevavozo/Runner.h"
#include "minigames/dragreading/vedevavozo/Sea.h"
#include "minigames/dragreading/vedevavozo/VedevaVozoScenario.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

void RegisterVedevaVozo(Registry& registry) {
    using namespace Minigames::VedevaVozo;
    // The using directive lets these names stand unqualified, while the function itself stays in
    // Ruridid, where its header declares it.
    registry.Add<VedevaVozoScenario, ChooserController, BubbleGroup, BubbleWordController, BubbleScroller,
                 HelpController, SharkController, ScrollController, LineController, RunnerController,
                 RunnerInputController, ObstacleScroller, ObstacleController, ObstaclePrefabPoolFactory>();
}

} // namespace Ruridid
