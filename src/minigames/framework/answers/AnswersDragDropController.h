#pragma once

#include "minigames/framework/answers/AnswerDragDrop.h"

namespace Ruridid {

/// A board of answers: the slots below its object. It keeps track of which are still in play, and a round is complete
/// when none of those holds a right answer.
class AnswersDragDropController : public Component {
public:
    using AnswersSlotDelegate = Event<AnswerDragDropSlot&>;

    /// Fills the slots in order and empties the rest. It neither shows nor hides them.
    void SetupAnswers(const std::vector<RoundAnswerPtr>& answers);
    void SetDragDropEnabled(bool value);
    /// Serves one waiter at a time.
    Promise<> WaitComplete();
    void ShuffleIncompleteSlots();
    /// The hint target of the right answer in play that is nearest to `target`; empty when there is none.
    Ref<SceneObject> GetCloseCorrectTransform(const SceneObject& target) const;

    /// Those in play, in slot order.
    const AnswerSlots& IncompleteSlots() const { return _incomplete; }
    /// In the order in which they were accepted.
    const AnswerSlots& CompleteSlots() const { return _complete; }
    const AnswerSlots& AllSlots() const { return _slots; }

    /// A slot's item was accepted, and the slot is about to be hidden; or it was refused.
    AnswersSlotDelegate success, mistake;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnApplyReceiver(AnswerDragDropSlot& slot);
    bool IsComplete() const;

    AnswerSlots _slots, _incomplete, _complete;
    std::optional<PromiseCompletionSource<>> _completionSource;

    BOOST_DESCRIBE_CLASS(AnswersDragDropController, (Component), (), (), ())
};

} // namespace Ruridid
