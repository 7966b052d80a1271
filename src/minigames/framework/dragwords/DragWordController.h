#pragma once

#include "core/async/Promise.h"
#include "kit/dragdrop/DragDropReceivers.h"
#include "minigames/framework/MinigameEvents.h"
#include "minigames/framework/rounds/RoundAnswers.h"

namespace Ruridid {
class IContentLettersUnit;
class PhysicsRaycaster;
} // namespace Ruridid

namespace Ruridid::Minigames::ChestLetters {

class ContentWordQueue;
class DragWordView;
class DragWordViewFactory;

/// Lays word cards on the scene's slots, one card for each word of the game, and judges every drop by whether the
/// word holds the task letter. It reports each judgement on the minigame bus and lets the scenario await the next
/// right drop.
class DragWordController : public Component {
public:
    /// Makes every card at once, so that none is made during play.
    void Initialize(std::string letter, std::vector<IContentLettersUnit*> correctWords,
                    std::vector<IContentLettersUnit*> incorrectWords);
    /// A card on every slot.
    void FillScene();
    void SetInteractive(bool value);
    /// Switches input on. Resolves with the card of the next right drop, inside the drop's judgement and before the
    /// receivers apply it; a later call replaces a pending wait, which then never resolves.
    Promise<Ref<DragWordView>> WaitCompleteDrag();
    /// Input off, the card's slot and word freed, its hide awaited.
    Promise<> CompleteDrag(Ref<DragWordView> dragWordView);
    /// The next word, by the queue's rule, on a random free slot: active, not yet shown.
    DragWordView& GetNextDragView();
    DragWordView& GetNextDragView(IContentUnit* contentUnit);
    /// Of the right cards on the scene, the nearest to the target; the later of equals. Empty when there is none.
    Ref<SceneObject> GetCloseCorrectTransform(const SceneObject& target) const;
    /// Input off, and every card on the scene shrinks away; they stay listed.
    void HideAll();
    bool CheckReceiverCallback(const DragDropReceiverEventArgs& arg);

    /// Every card made, in making order.
    const std::vector<Ref<DragWordView>>& DragViewList() const { return _dragViewList; }
    /// The cards on the scene, in placing order.
    const std::vector<Ref<DragWordView>>& CurrentDragViews() const { return _currentDragViews; }
    bool HasLetter(const IContentUnit& word) const;

private:
    Ref<DragWordViewFactory> _dragViewFactory;
    std::vector<Ref<SceneObject>> _positions;
    Ref<ContentWordQueue> _contentWordQueue;
    Ref<PhysicsRaycaster> _raycaster;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};

    std::vector<Ref<DragWordView>> _dragViewList, _currentDragViews;
    std::vector<Ref<SceneObject>> _freePositions;
    std::deque<Ref<DragWordView>> _dragViewQueue;
    std::optional<PromiseCompletionSource<Ref<DragWordView>>> _dragComplete;
    std::string _letter;

    BOOST_DESCRIBE_CLASS(DragWordController, (Component), (), (),
                         (_dragViewFactory, _positions, _contentWordQueue, _raycaster, _eventBus))
};

/// The same cards dealt by round from answers, each judged by its answer's flag. It sends nothing on the bus: its
/// `answer` event tells of every judgement.
class DragWordRoundController : public Component {
public:
    /// Makes the cards, one for each of the first slots, switched off.
    void SpawnDragInstances(int totalCount);
    /// Shuffles the cards, then deals the answers to them in order.
    void SetAnswers(const std::vector<RoundAnswerPtr>& answers);
    /// The words and flags of the cards that can still be dragged change places.
    void ShuffleContentUnits();
    Promise<Ref<DragWordView>> WaitCompleteDrag();
    Promise<> CompleteDrag(Ref<DragWordView> dragWordView);
    /// One card after another, a tenth of a second apart, and a pause after the last.
    Promise<> HideAll();
    Ref<SceneObject> GetCloseCorrectTransform(const SceneObject& target) const;
    bool CheckReceiverCallback(const DragDropReceiverEventArgs& arg);
    void OnAnswer(bool correct) { answer(correct); }

    const std::vector<Ref<DragWordView>>& DragInstances() const { return _dragInstances; }

    Event<bool> answer;

private:
    Ref<DragWordViewFactory> _dragViewFactory;
    std::vector<Ref<SceneObject>> _positions;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};

    std::vector<Ref<DragWordView>> _dragInstances;
    std::optional<PromiseCompletionSource<Ref<DragWordView>>> _dragComplete;

    BOOST_DESCRIBE_CLASS(DragWordRoundController, (Component), (), (), (_dragViewFactory, _positions, _eventBus))
};

} // namespace Ruridid::Minigames::ChestLetters
