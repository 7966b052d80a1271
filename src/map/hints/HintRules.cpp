/*
 * Supplies conditions and targets for the map's hints, one pair for the next game of a lesson and
 * one for the next reward. The conditions decide whether a hint applies, and the targets find the
 * rectangle for the finger.
 */
#include "map/hints/HintRules.h"

#include "engine/reflect/Registry.h"
#include "engine/ui/UiRect.h"
#include "map/lessons/RuntimeTrainers.h"
#include "map/lessons/UISelectedTrainerController.h"
#include "map/lessons/UITrainerGameController.h"
#include "map/rewards/GameMapNextRewardLookup.h"
#include "map/rewards/RewardUIController.h"
#include "map/rewards/RewardsUIController.h"
#include "minigames/framework/hints/TutorialFinger.h"
#include "shell/audio/TovuAudio.h"
#include "shell/events/EventBus.h"

namespace Ruridid {

bool GameMapLessonNextCondition::CheckCondition() {
    const int current = _runtimeTrainers->CurrentTrainerIndex();
    const RuntimeTrainer* selected = _runtimeTrainers->SelectedTrainer();
    // An empty lesson is turned away here, before its games are indexed below.
    if (current > _trainerIndex || !selected || selected->games.empty())
        return false;
    const int game = selected->GetGameIndex();
    // With `_trainerIndex` 2 and `_trainerGameIndex` 3, a current lesson of 1 passes at whichever
    // game, 2 passes up to game 2, and 3 was already refused above.
    return selected->games[game].state == MiniGameState::Current &&
           (current < _trainerIndex || game < _trainerGameIndex);
}

std::optional<GameHintArgs> GameMapLessonNextTarget::GetHintArgs() {
    const UITrainerGameController* game = _selectedTrainer->GetNextGameController();
    if (!game)
        return std::nullopt;
    return GameHintArgs{game->GetRect(), _rotation};
}

bool GameMapNextRewardCondition::CheckCondition() {
    // The lookup is built anew for each call, so it works from the progress as it stands now.
    return GameMapNextRewardLookup(*_rewardsOrder, *_userProgress).GetReward() != nullptr;
}

std::optional<GameHintArgs> GameMapNextRewardTarget::GetHintArgs() {
    const RewardOrderData* next = GameMapNextRewardLookup(*_rewardsOrder, *_userProgress).GetReward();
    const RewardUIController* card = next ? _rewardsUIController->FindRewardController(next->reward->id) : nullptr;
    // Covers both having no next reward and having one without a card on the screen.
    if (!card)
        return std::nullopt;
    return GameHintArgs{card->GetRect(), _rotation};
}

void RegisterMapHints(Registry& registry) {
    registry.Add<GameMapHintsController, GameMapHint, GameMapLessonNextCondition, GameMapLessonNextTarget,
                 GameMapNextRewardCondition, GameMapNextRewardTarget>();
}

} // namespace Ruridid
