#include "map/hints/HintRules.h"

#include "engine/reflect/Registry.h"
#include "engine/ui/UiRect.h"
#include "map/lessons/RuntimeTrainers.h"
#include "map/lessons/UISelectedTrainerController.h"
#include "map/lessons/UITrainerGameController.h"
#include "minigames/framework/hints/TutorialFinger.h"
#include "shell/audio/TovuAudio.h"
#include "shell/events/EventBus.h"

namespace Ruridid {

bool GameMapLessonNextCondition::CheckCondition() {
    const int current = _runtimeTrainers->CurrentTrainerIndex();
    const RuntimeTrainer* selected = _runtimeTrainers->SelectedTrainer();
    if (current > _trainerIndex || !selected || selected->games.empty())
        return false;
    const int game = selected->GetGameIndex();
    return selected->games[game].state == MiniGameState::Current &&
           (current < _trainerIndex || game < _trainerGameIndex);
}

std::optional<GameHintArgs> GameMapLessonNextTarget::GetHintArgs() {
    const UITrainerGameController* game = _selectedTrainer->GetNextGameController();
    if (!game)
        return std::nullopt;
    return GameHintArgs{game->GetRect(), _rotation};
}

void RegisterMapHints(Registry& registry) {
    registry.Add<GameMapHintsController, GameMapHint, GameMapLessonNextCondition, GameMapLessonNextTarget>();
}

} // namespace Ruridid
