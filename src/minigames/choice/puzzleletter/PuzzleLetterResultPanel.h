#pragma once

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "minigames/choice/puzzleletter/PuzzleSolidLetterController.h"

namespace Ruridid::Minigames::PuzzleLetter {

using SolidLetters = std::vector<Ref<PuzzleSolidLetterController>>;

/// Marks a place where a whole letter starts.
class PuzzleLetterPanelInitSlot : public Component {
    BOOST_DESCRIBE_CLASS(PuzzleLetterPanelInitSlot, (Component), (), (), ())
};

/// One place of the word.
class PuzzleLetterPanelResultSlot : public Component {
public:
    Ref<DragDropReceiver> Receiver() const { return Object().FindInChildren<DragDropReceiver>(Inactive::Include); }
    void SetVisible(bool value) { _visibleAnimator->SetValue(value); }
    void MistakeAnimation() { _mistakeAnimator->Run(); }

private:
    Ref<BoolAnimator> _visibleAnimator;
    Ref<TriggerAnimator> _mistakeAnimator;

    BOOST_DESCRIBE_CLASS(PuzzleLetterPanelResultSlot, (Component), (), (), (_visibleAnimator, _mistakeAnimator))
};

/// The word round's two rows: where the whole letters start, and where they belong. Each letter has a slot of its own;
/// equal letters trade theirs, so either may go to either's place.
class PuzzleLetterResultPanel : public Component {
public:
    /// Activates the first `count` slots of both rows.
    void SetSlots(int count);
    /// Shuffles the letters onto the starting places, as far as possible none below its own slot. `word` holds their
    /// file names in order.
    void AddLetters(SolidLetters& letters, const std::vector<std::string>& word);
    void SetVisible(bool visible, int count);
    /// Null when the receiver is no slot's.
    PuzzleLetterPanelResultSlot* GetResultSlot(Ref<DragDropReceiver> receiver) const;
    /// The letters in the order of their slots.
    SolidLetters LettersInWordOrder() const;

private:
    void OnCreate() override;
    void Place(PuzzleSolidLetterController& letter, SceneObject& initSlot) const;
    void TradeWithTwin(const DragDropReceiverEventArgs& e);

    Ref<SceneObject> _initSlotsParent, _resutSlotsParent;
    float _scale = 0.5f;
    std::vector<Ref<PuzzleLetterPanelInitSlot>> _initSlots;
    std::vector<Ref<PuzzleLetterPanelResultSlot>> _resultSlots;
    SolidLetters _letters;

    BOOST_DESCRIBE_CLASS(PuzzleLetterResultPanel, (Component), (), (), (_initSlotsParent, _resutSlotsParent, _scale))
};

} // namespace Ruridid::Minigames::PuzzleLetter
