#pragma once

#include "minigames/framework/answers/ShufflingRoundScenario.h"
#include "minigames/framework/rounds/RoundAnswers.h"

namespace Ruridid::Minigames::Potions {

class PotionSlotsController;
class PotionsAnswersAnimator;
class PotionsAnswersDragDropController;

/// One round: deals the potions and the pages, and pours each potion that is given its own page. A run of mistakes
/// shuffles the pages.
class PotionsDragDropRoundScenario : public ShufflingRoundScenario {
public:
    /// Switches input off and starts the spoken task.
    void StartGame();
    Promise<> RunRound(RoundArgs roundArgs);

private:
    AnswerSlotsBoard& GetBoard() const override;
    AnswersAnimator& GetAnimator() const override;
    void RunHint() override;
    Promise<> PrepareRound(RoundArgs roundArgs);
    void SetInputEnabled(bool value);

    Inject<PotionSlotsController> _potionSlotsController;
    Inject<PotionsAnswersDragDropController> _dragDropController;
    Inject<PotionsAnswersAnimator> _animator;

    BOOST_DESCRIBE_CLASS(PotionsDragDropRoundScenario, (ShufflingRoundScenario), (), (),
                         (_potionSlotsController, _dragDropController, _animator))
};

} // namespace Ruridid::Minigames::Potions
