/*
 * Adds the component types of the cells minigame to a Registry in one call.
 */
#include "minigames/dragreading/bythecells/ByTheCells.h"

#include "core/animation/BoolAnimator.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "kit/dragdrop/DragDropPosition.h"
#include "minigames/dragreading/bythecells/Board.h"
#include "minigames/dragreading/bythecells/ByTheCellsScenario.h"
#include "minigames/framework/speaker/TaskSpeaker.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

void RegisterByTheCells(Registry& registry) {
    using namespace Minigames::ByTheCells;
    // FactoryConfig and ByTheCellsTemplatePrefabs are not listed, being plain values rather than
    // components.
    registry.Add<ByTheCellsScenario, BoardView, Cell, PlayerCell, ContentWordsSpeaker, Arrow, FactoriesConfigurator,
                 TemplatesFactory>();
}

} // namespace Ruridid
