/*
 * Runs word cards in two ways. DragWordController draws words from the queue onto random free
 * slots and judges a card by its letter; DragWordRoundController keeps a fixed set of cards and
 * judges by the flag set with each answer. In both, a scenario awaits WaitCompleteDrag, a drop
 * reaches CheckReceiverCallback, and a correct one completes the wait. A wrong drop leaves the
 * wait pending, so the scenario goes on waiting for the right card.
 */
#include "minigames/framework/dragwords/DragWordController.h"

#include "core/async/Timeline.h"
#include "core/async/TweenAwaiter.h"
#include "core/util/Collections.h"
#include "data/content/ContentUnit.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/input/Raycaster.h"
#include "engine/physics/Collider.h"
#include "kit/dragdrop/DragDropPosition.h"
#include "minigames/framework/dragwords/ContentWordQueue.h"
#include "minigames/framework/dragwords/DragWordView.h"

namespace Ruridid::Minigames::ChestLetters {

namespace {

/// Of the cards that pass, the nearest to the target; of equals, the later.
template <class Passes>
Ref<SceneObject> Closest(const std::vector<Ref<DragWordView>>& cards, const SceneObject& target, Passes passes) {
    Ref<SceneObject> closest;
    // The largest float lets the first card at any finite distance win. When no card passes, the
    // result stays null.
    float bestDistance = std::numeric_limits<float>::max();
    for (const Ref<DragWordView>& card : cards) {
        if (!card || !passes(*card))
            continue;
        const float distance = glm::distance(card->Object().Position(), target.Position());
        if (distance <= bestDistance) {
            bestDistance = distance;
            closest = card->Object();
        }
    }
    return closest;
}

} // namespace

// The lists are taken by value because the queue shuffles them in place. Calling this again
// refills the slots and forgets the earlier cards without hiding them.
void DragWordController::Initialize(std::string letter, std::vector<IContentLettersUnit*> correctWords,
                                    std::vector<IContentLettersUnit*> incorrectWords) {
    _letter = Utf8::ToLower(letter);
    _contentWordQueue->Initialize(_letter, correctWords, incorrectWords);
    _freePositions = _positions;
    _dragViewQueue.clear();
    _dragViewList.clear();
    _currentDragViews.clear();
    // One hidden card for each word: 4 right and 6 wrong words make 10 cards, whatever the number
    // of slots.
    for (size_t i = 0; i < correctWords.size() + incorrectWords.size(); ++i) {
        DragWordView& card = _dragViewFactory->Instantiate();
        card.Object().SetActive(false);
        _dragViewQueue.emplace_back(card);
        _dragViewList.emplace_back(card);
    }
}

void DragWordController::FillScene() {
    // Asks for a word for each slot, so all slots must still be free, as they are right after
    // Initialize.
    for (IContentUnit* word : _contentWordQueue->GetStartWords(int(_positions.size())))
        GetNextDragView(word);
}

void DragWordController::SetInteractive(bool value) {
    if (_raycaster)
        _raycaster->SetEnabled(value);
}

Promise<Ref<DragWordView>> DragWordController::WaitCompleteDrag() {
    SetInteractive(true);
    // emplace replaces any earlier source, so only the latest wait can be completed.
    co_return co_await _dragComplete.emplace().promise;
}

Promise<> DragWordController::CompleteDrag(Ref<DragWordView> dragWordView) {
    SetInteractive(false);
    // The slot is found as the card's parent, so the card must still hang there. Slot and word are
    // given back before the animation, which lets the next card be placed without waiting for it.
    _freePositions.emplace_back(dragWordView->Object().Parent());
    _contentWordQueue->RemoveSceneWord(dragWordView->GetContentUnit());
    std::erase(_currentDragViews, dragWordView);
    co_await ToPromise(dragWordView->HideAnimation());
}

DragWordView& DragWordController::GetNextDragView() {
    return GetNextDragView(_contentWordQueue->GetNextWord());
}

DragWordView& DragWordController::GetNextDragView(IContentUnit* contentUnit) {
    // One card for each word, and the scenarios free a slot before they place a card: either running out is a fault
    // of the scene or its content, which would otherwise stack two cards on a slot.
    if (_dragViewQueue.empty() || _freePositions.empty())
        throw ContentError(Format("no {0} is left for the word \"{1}\"", _dragViewQueue.empty() ? "card" : "free slot",
                                  contentUnit ? contentUnit->GetValue() : ""));
    DragWordView& card = *_dragViewQueue.front();
    _dragViewQueue.pop_front();
    const auto slot = _freePositions.begin() + Random::Shared().Range(0, int(_freePositions.size()));
    // The object is taken before the erase, which invalidates the iterator.
    SceneObject& position = **slot;
    _freePositions.erase(slot);
    card.SetContentUnit(contentUnit);
    card.SetParent(position);
    card.Object().SetActive(true);
    // Each card leaves the queue once, so it is bound once and a drop is judged a single time.
    card.GetDragDropReceivers().checkReceiverCallback += Bind(this, &DragWordController::CheckReceiverCallback);
    card.GetCollider().SetEnabled(true);
    _currentDragViews.emplace_back(card);
    return card;
}

Ref<SceneObject> DragWordController::GetCloseCorrectTransform(const SceneObject& target) const {
    // Looks only at cards now on the scene; those still in the queue or already completed are not
    // candidates.
    return Closest(_currentDragViews, target, [&](const DragWordView& card) {
        return card.GetContentUnit() && HasLetter(*card.GetContentUnit());
    });
}

void DragWordController::HideAll() {
    SetInteractive(false);
    // Walks a copy, so a change to _currentDragViews during a hide cannot upset the loop. The
    // tweens are not awaited and run together.
    for (const Ref<DragWordView>& card : std::vector(_currentDragViews))
        if (card)
            card->HideAnimation();
}

bool DragWordController::HasLetter(const IContentUnit& word) const {
    return word.GetValue().find(_letter) != std::string::npos;
}

bool DragWordController::CheckReceiverCallback(const DragDropReceiverEventArgs& arg) {
    DragWordView& card = arg.dragDrop->Object().Get<DragWordView>();
    const bool correct = card.GetContentUnit() && HasLetter(*card.GetContentUnit());
    if (correct) {
        // The waiting scenario goes on inside this call, before the receivers apply the drop.
        SafeCompleteAndNull(_dragComplete, Ref<DragWordView>(card));
        _eventBus->Send(SuccessArgs{});
    } else {
        _eventBus->Send(MistakeArgs{});
    }
    // The receivers get the verdict as the return value; a card without a unit is always wrong.
    return correct;
}

void DragWordRoundController::SpawnDragInstances(int totalCount) {
    // Checked before any card is made, as card i takes slot i.
    if (totalCount > std::ssize(_positions))
        throw ContentError(Format("{0} word cards do not fit on {1} slots", totalCount, _positions.size()));
    for (int i = 0; i < totalCount; ++i) {
        DragWordView& card = _dragViewFactory->Instantiate();
        _dragInstances.emplace_back(card);
        card.SetParent(*_positions[size_t(i)]);
        card.Object().SetActive(false);
        card.GetDragDropReceivers().checkReceiverCallback +=
            Bind(this, &DragWordRoundController::CheckReceiverCallback);
    }
}

void DragWordRoundController::SetAnswers(const std::vector<RoundAnswerPtr>& answers) {
    if (answers.size() > _dragInstances.size())
        throw ContentError(Format("{0} answers do not fit on {1} word cards", answers.size(), _dragInstances.size()));
    // Shuffling the cards, which keep their slots, is what puts the answers in random places.
    // Cards beyond the number of answers keep their earlier unit and flag.
    Shuffle(_dragInstances);
    for (size_t i = 0; i < answers.size(); ++i) {
        _dragInstances[i]->SetContentUnit(answers[i]->GetUnit());
        _dragInstances[i]->SetCorrect(answers[i]->IsCorrect());
    }
}

void DragWordRoundController::ShuffleContentUnits() {
    std::vector<Ref<DragWordView>> cards;
    for (const Ref<DragWordView>& card : _dragInstances)
        if (card->GetDragDrop().IsEnabled())
            cards.push_back(card);
    std::vector<std::pair<IContentUnit*, bool>> words;
    // Word and flag are copied as a pair before the shuffle, so they stay together. If cards A, B,
    // C hold 1, 2, 3 and shuffle to C, A, B, then C gets 1, A gets 2 and B gets 3.
    for (const Ref<DragWordView>& card : cards)
        words.emplace_back(card->GetContentUnit(), card->IsCorrect());
    Shuffle(cards);
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i]->SetContentUnit(words[i].first);
        cards[i]->SetCorrect(words[i].second);
    }
}

Promise<Ref<DragWordView>> DragWordRoundController::WaitCompleteDrag() {
    co_return co_await _dragComplete.emplace().promise;
}

Promise<> DragWordRoundController::CompleteDrag(Ref<DragWordView> dragWordView) {
    co_await ToPromise(dragWordView->HideAnimation());
}

Promise<> DragWordRoundController::HideAll() {
    // The copy matters here because the loop is suspended between cards, when _dragInstances could
    // change.
    for (const Ref<DragWordView>& card : std::vector(_dragInstances)) {
        if (card)
            card->HideAnimation();
        // Staggers the hides: 4 cards take 0.4 seconds, and the final pause brings the whole to
        // about 0.7.
        co_await Timeline::Delay(0.1f);
    }
    co_await Timeline::Delay(0.3f);
}

Ref<SceneObject> DragWordRoundController::GetCloseCorrectTransform(const SceneObject& target) const {
    return Closest(_dragInstances, target, [](const DragWordView& card) {
        // The enabled test leaves out cards that can no longer be dragged, even if they hold a
        // right answer.
        return card.GetContentUnit() && card.IsCorrect() && card.GetDragDrop().IsEnabled();
    });
}

bool DragWordRoundController::CheckReceiverCallback(const DragDropReceiverEventArgs& arg) {
    DragWordView& card = arg.dragDrop->Object().Get<DragWordView>();
    const bool correct = card.IsCorrect();
    if (correct)
        SafeCompleteAndNull(_dragComplete, Ref<DragWordView>(card));
    // Raised for right and wrong drops alike, after the waiting scenario has been completed.
    answer(correct);
    return correct;
}

} // namespace Ruridid::Minigames::ChestLetters
