#pragma once

#include "minigames/choice/robotcharges/LetterView.h"
#include "minigames/framework/MinigameEvents.h"

namespace Ruridid {
class Raycaster;
class TaskSpeaker;
class Word;
} // namespace Ruridid

namespace Ruridid::Minigames::RobotCharges {

class BatteryView;
class RobotController;
class WordPanel;

/// Plays the rounds: a word's letters stand scrambled, and every drop swaps two of them until the word reads right.
/// Nothing counts as a mistake.
class ReorderLettersScenario : public Component {
public:
    void OnLoad(int roundCount);
    Promise<> StartGame();
    /// Completes when the word is in order.
    Promise<> RunRound(Word* word, int roundIndex, int roundsCount);
    /// Celebrates the word, charges the battery and clears the panel.
    Promise<> CompleteRound(int roundIndex, int roundsCount);
    Promise<> CompleteGame();

    /// Whether the tile's letter belongs in the slot. Equal letters are interchangeable.
    bool Fits(const LetterView& view, const LetterSlot& slot) const;

protected:
    Inject<EventBus> eventBus{MiniGameEventBusBindings::minigameEventBus};

private:
    LetterViews CreateLetterViews(const std::vector<Letter*>& letters);
    void SetupLetterViews(const LetterViews& letterViews, const LetterSlots& slots);
    Promise<> WaitCompleteRound();
    void RunHint();
    void StopHint();
    bool IsViewOnCorrectSlot(const LetterView& view) const { return Fits(view, view.GetSlot()); }
    void CheckViewOnComplete(LetterView& view);
    bool IsRoundComplete() const;
    void OnApplyReceiver(const DragDropReceiverEventArgs& e);
    Promise<> SwapAsync(Ref<LetterView> view, Ref<LetterSlot> targetSlot);

    Ref<LetterView> _letterViewPrefab;
    Ref<WordPanel> _wordPanel;
    Ref<BatteryView> _batteryView;
    Ref<RobotController> _robotController;
    Ref<LetterViewsAnimator> _letterViewsAnimator;
    Ref<TaskSpeaker> _taskSpeaker;
    Ref<Raycaster> _raycaster;

    LetterViews _letterViews;
    LetterSlots _slots;
    Word* _word = nullptr;
    std::optional<PromiseCompletionSource<>> _completionSource;

    BOOST_DESCRIBE_CLASS(ReorderLettersScenario, (Component), (), (eventBus),
                         (_letterViewPrefab, _wordPanel, _batteryView, _robotController, _letterViewsAnimator,
                          _taskSpeaker, _raycaster))
};

} // namespace Ruridid::Minigames::RobotCharges
