#pragma once

#include "minigames/framework/rounds/ChooseCorrectLettersScenario.h"

namespace Ruridid {
class AnswerDragDropSlot;
class AnswersDragDropController;
class AnswersDragDropRoundScenario;
class BoolAnimator;
class DragDropReceiver;
class Syllable;
} // namespace Ruridid

namespace Ruridid::Minigames::Railway {

class CashboxView;
class TrainView;
class WordSyllableDialogController;

/// The station: the child loads a wagon with the pictures of words that have the ticket office's syllable. After each,
/// time stops and a dialog spells the word out.
class RailwayScenario : public ChooseCorrectLettersScenario {
    Promise<> OnLoad() override;
    Promise<> OnStartGame() override;
    Promise<> OnRunRound(RoundArgs roundArgs) override;
    Promise<> OnFinishGame() override;

    void OnAnswerSuccess(AnswerDragDropSlot& sender);
    Promise<> PresentAnswerAsync(RoundAnswerPtr answer, Syllable* taskSyllable);
    Promise<> MoveTrainAsync(bool toStation);
    /// The loaded train leaves, and comes back empty.
    Promise<> TrainSwitchAnimation();
    void FillWagonIndexList();

    Ref<AnswersDragDropRoundScenario> _roundScenario;
    Ref<AnswersDragDropController> _dragDropController;
    Ref<WordSyllableDialogController> _wordSyllableDialogController;
    Ref<CashboxView> _cashboxView;
    Ref<TrainView> _trainView;
    /// True while the train is in the station.
    Ref<BoolAnimator> _trainMoveAnimator;
    Ref<DragDropReceiver> _dragDropReceiver;

    /// The wagons of this train that no round has used yet.
    std::vector<int> _wagonIndexes;
    Syllable* _taskSyllable = nullptr;

    BOOST_DESCRIBE_CLASS(RailwayScenario, (ChooseCorrectLettersScenario), (), (),
                         (_roundScenario, _dragDropController, _wordSyllableDialogController, _cashboxView, _trainView,
                          _trainMoveAnimator, _dragDropReceiver))
};

} // namespace Ruridid::Minigames::Railway
