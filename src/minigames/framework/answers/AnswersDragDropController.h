#pragma once

#include "minigames/framework/answers/AnswerDragDrop.h"

namespace Ruridid {

/// A board of answers: the slots below its object, and which of them are still in play. What an accepted drop leads to
/// is left to a derived class.
class AnswerSlotsBoard : public Component {
public:
    using AnswersSlotDelegate = Event<AnswerDragDropSlot&>;

    /// Fills the slots in order and empties the rest. It neither shows nor hides them.
    virtual void SetupAnswers(const std::vector<RoundAnswerPtr>& answers);
    void SetDragDropEnabled(bool value);
    void ShuffleIncompleteSlots();

    /// Those in play, in slot order.
    const AnswerSlots& IncompleteSlots() const { return _incomplete; }
    const AnswerSlots& AllSlots() const { return _slots; }

    /// A slot's item was refused.
    AnswersSlotDelegate mistake;

private:
    void OnCreate() override;
    void OnStart() override;
    /// The slot has just been taken out of play.
    virtual void OnApplyReceiver(AnswerDragDropSlot& slot) = 0;

    AnswerSlots _slots, _incomplete;
};

/// A board whose round is complete when no slot in play holds a right answer.
class AnswersDragDropController : public AnswerSlotsBoard {
public:
    void SetupAnswers(const std::vector<RoundAnswerPtr>& answers) override;
    /// Serves one waiter at a time.
    Promise<> WaitComplete();
    /// The hint target of the right answer in play that is nearest to `target`; empty when there is none.
    Ref<SceneObject> GetCloseCorrectTransform(const SceneObject& target) const;
    /// In the order in which they were accepted.
    const AnswerSlots& CompleteSlots() const { return _complete; }

    /// A slot's item was accepted, and the slot is about to be hidden.
    AnswersSlotDelegate success;

private:
    void OnApplyReceiver(AnswerDragDropSlot& slot) override;
    bool IsComplete() const;

    AnswerSlots _complete;
    std::optional<PromiseCompletionSource<>> _completionSource;

    BOOST_DESCRIBE_CLASS(AnswersDragDropController, (Component), (), (), ())
};

} // namespace Ruridid
