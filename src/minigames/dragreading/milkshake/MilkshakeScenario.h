#pragma once

#include "minigames/framework/answers/AnswerDragDrop.h"
#include "minigames/framework/rounds/ChooseCorrectLettersScenario.h"

namespace Ruridid {
class AnswersDragDropController;
class AnswersDragDropRoundScenario;
class StateIndexAnimator;
class TaskSpeaker;
class TriggerAnimator;
} // namespace Ruridid

namespace Ruridid::Minigames::Milkshake {

class CocktailChooseController;
class CustomerController;
class WordShowController;

/// The mixer, which shows how full it is and shakes.
class MilkshakeMixerAnimator : public Component {
public:
    Promise<> Shake();
    void SetFillLevel(int level);

private:
    Ref<TriggerAnimator> _triggerAnimator;
    Ref<StateIndexAnimator> _stateIndexAnimator;

    BOOST_DESCRIBE_CLASS(MilkshakeMixerAnimator, (Component), (), (), (_triggerAnimator, _stateIndexAnimator))
};

/// A round's customer coming and going, the cocktail at its end, and the mixer filling over the whole game.
class MilkshakeRoundAnimator : public Component {
public:
    void Initialize();
    Promise<> StartRoundAsync();
    Promise<> FinishRoundAsync();
    void OnAnswerSuccess();
    void AddFillLevel();
    /// Empties a full mixer; a mixer that is not full keeps its level into the next round.
    void TryClearMixer();
    int FillLevel() const { return _mixerFillLevel; }

private:
    Ref<CustomerController> _customerController;
    Ref<CocktailChooseController> _cocktailChooseController;
    Ref<TriggerAnimator> _cashboxAnimator;
    Ref<MilkshakeMixerAnimator> _mixerAnimator;
    int _mixerFillLevel = 0;

    BOOST_DESCRIBE_CLASS(MilkshakeRoundAnimator, (Component), (), (),
                         (_customerController, _cocktailChooseController, _cashboxAnimator, _mixerAnimator))
};

/// A milkshake bar: each round a customer comes, the child puts the pictures with the round's letter into the mixer,
/// sees each word spelt, and hands the customer a cocktail.
class MilkshakeScenario : public ChooseCorrectLettersScenario {
private:
    Promise<> OnLoad() override;
    Promise<> OnStartGame() override;
    Promise<> OnRunRound(RoundArgs roundArgs) override;
    Promise<> OnFinishGame() override;
    void OnSuccess(AnswerDragDropSlot& sender);
    void OnMistake(AnswerDragDropSlot& sender);
    Promise<> OnAnswerSuccess(RoundAnswerPtr answer);
    Promise<> OnAnswerMistake(RoundAnswerPtr answer);

    Ref<AnswersDragDropRoundScenario> _roundScenario;
    Ref<AnswersDragDropController> _dragDropController;
    Ref<MilkshakeRoundAnimator> _roundAnimator;
    Ref<CustomerController> _customerController;
    Ref<WordShowController> _wordShowController;
    Ref<TaskSpeaker> _taskSpeaker;
    IContentUnit* _taskLetter = nullptr;

    BOOST_DESCRIBE_CLASS(MilkshakeScenario, (ChooseCorrectLettersScenario), (), (),
                         (_roundScenario, _dragDropController, _roundAnimator, _customerController, _wordShowController,
                          _taskSpeaker))
};

} // namespace Ruridid::Minigames::Milkshake
