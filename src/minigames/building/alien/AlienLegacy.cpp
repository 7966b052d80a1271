/*
 * Plays rounds in which letter candies are dragged together into a syllable. OnLoad builds the
 * units from the typed syllables and checks beforehand that the rounds can be dealt; OnRunScenario
 * then deals the cards, shows them, waits for the accepted drops and clears up. A drop arrives in
 * CheckReceiverCallback, which either resolves the pending wait or queues the card for the next
 * one, and WaitSolveSyllable counts the cards it is handed before sending them to the mouth. The
 * controller's card list is shared with the animator, which reorders it.
 */
#include "minigames/building/alien/AlienLegacy.h"

#include "core/async/Timeline.h"
#include "core/async/TweenAwaiter.h"
#include "core/util/Collections.h"
#include "data/content/ContentUnit.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/physics/Collider.h"
#include "kit/dragdrop/DragDropPosition.h"
#include "minigames/framework/dragwords/DragWordView.h"
#include "minigames/framework/speaker/TaskView.h"

namespace Ruridid::Minigames::Alien {

void DragGroupController::Initialize(const std::vector<IContentUnit*>& taskContentList) {
    if (!_dragViewPrefab)
        throw ContentError(Format("{0} has no candy to copy", Describe()));
    // A longer list is accepted, and the units beyond the last position are ignored.
    if (taskContentList.size() < _positions.size())
        throw ContentError(Format("{0} has {1} positions and only {2} letters for them", Describe(), _positions.size(),
                                  taskContentList.size()));
    // This drops the references and leaves the card objects alone; Clear is what destroys them, so
    // it has to run before the next round is dealt.
    dragWordViews.clear();
    _placed.clear();
    _uncounted.clear();
    for (size_t i = 0; i < _positions.size(); ++i) {
        DragWordView& card = _dragViewPrefab->Object().Instantiate(Object()).Get<DragWordView>();
        card.Initialize(taskContentList[i], *_positions[i]);
        if (!card.GetDragDropCorrectReceiver())
            throw ContentError(Format("{0}: a candy needs a correct receiver", Describe()));
        card.GetDragDropReceivers().checkReceiverCallback += Bind(this, &DragGroupController::CheckReceiverCallback);
        card.GetCollider().SetEnabled(false);
        card.Object().SetActive(false);
        dragWordViews.emplace_back(card);
    }
}

bool DragGroupController::IsPlaced(const DragWordView& card) const {
    // Compares the card itself and not its letter, so two cards showing the same letter are told
    // apart.
    return std::ranges::any_of(_placed, [&](const Ref<DragWordView>& each) { return each.Get() == &card; });
}

void DragGroupController::SetTakeable(DragWordView& card, bool value) const {
    // WaitCompleteDrag switches the taking on again at each wait; without the IsPlaced test the
    // cards already in place would come loose then.
    card.GetCollider().SetEnabled(value && !IsPlaced(card));
}

void DragGroupController::SetInteractive(bool value) {
    for (const Ref<DragWordView>& card : dragWordViews)
        if (card)
            SetTakeable(*card, value);
}

Promise<Ref<DragWordView>> DragGroupController::WaitCompleteDrag() {
    SetInteractive(true);
    // A card that lands between two waits, such as during the short pause in WaitSolveSyllable, is
    // queued here. The next wait returns it without suspending, oldest first.
    if (!_uncounted.empty()) {
        const Ref<DragWordView> card = _uncounted.front();
        _uncounted.pop_front();
        co_return card;
    }
    co_return co_await _dragComplete.emplace().promise;
}

void DragGroupController::ShowAll() {
    SetInteractive(true);
    for (const Ref<DragWordView>& card : dragWordViews)
        if (card)
            card->ShowAnimation();
}

void DragGroupController::HideAll() {
    SetInteractive(false);
    for (const Ref<DragWordView>& card : dragWordViews)
        if (card)
            card->HideAnimation();
}

void DragGroupController::Clear() {
    for (const Ref<DragWordView>& card : dragWordViews)
        if (card)
            card->Object().Destroy();
    _placed.clear();
    _uncounted.clear();
}

bool DragGroupController::CheckReceiverCallback(const DragDropReceiverEventArgs& e) {
    // The event names the drag component, so the card is found by that identity, which also works
    // after the list has been shuffled.
    const auto card = std::ranges::find_if(
        dragWordViews, [&](const Ref<DragWordView>& each) { return each && &each->GetDragDrop() == e.dragDrop.Get(); });
    if (card == dragWordViews.end())
        return false;
    const DragDropCorrectReceiver* correct = (*card)->GetDragDropCorrectReceiver();
    // A card without a correct receiver is refused by whichever place it is dropped on.
    // WaitSolveSyllable hands out receivers just to cards whose letter occurs in the syllable, so
    // the surplus letters get none from it.
    if (!correct || !correct->CorrectReceiver() || e.receiver != correct->CorrectReceiver())
        return false;
    // A card counts once, on the drop that places it, whether or not a wait is pending then; it is not taken again.
    if (IsPlaced(**card))
        return true;
    // The card is recorded and its collider switched off before the wait resolves, so the code
    // that resumes already finds it placed.
    _placed.push_back(*card);
    (*card)->GetCollider().SetEnabled(false);
    if (_dragComplete)
        SafeCompleteAndNull(_dragComplete, *card);
    else
        _uncounted.push_back(*card);
    return true;
}

Ref<SceneObject> DragReceiverView::GetSlotRoot(int elementCount) {
    for (const Ref<SceneObject>& root : _slotRootList) {
        // The match is exact: a root with four children serves four letters and not three. Roots
        // switched on earlier stay on, so callers use Hide between two syllables.
        if (root && std::ssize(root->Children()) == elementCount) {
            root->SetActive(true);
            return root;
        }
    }
    return nullptr;
}

void DragReceiverView::Hide() {
    for (const Ref<SceneObject>& root : _slotRootList)
        if (root)
            root->SetActive(false);
}

Tween CandyAnimator::ShowCandies(std::vector<Ref<DragWordView>>& cards) {
    // In a round this list is the controller's own dragWordViews. Its position order is lost here,
    // and the later steps find cards by identity or letter value instead of by index.
    Shuffle(cards);
    Tween all = Tween::Sequence().SetTarget(*this);
    for (size_t i = 0; i < cards.size(); ++i) {
        // Everything is inserted at time 0 and spaced by its own interval, so the pop-ups may
        // overlap: at the default 0.2 s the first three cards start at 0, 0.2 and 0.4 s.
        all.Insert(0, Tween::Sequence().AppendInterval(_showDelay * float(i)).Append(cards[i]->ShowAnimation()));
        // Until its turn comes a candy is not to be seen, not even as a speck.
        cards[i]->Object().SetLocalScale(Vec3(0));
    }
    return all;
}

Tween CandyAnimator::SnapAnimation(DragWordView& card) {
    return Tween::Sequence()
        .SetTarget(card)
        .Append(Tween::Scale(card.Object(), 1.2f, 0.2f))
        .Append(Tween::Scale(card.Object(), 1, 0.2f));
}

Tween CandyAnimator::EatAnimation(std::vector<Ref<DragWordView>>& cards) {
    Shuffle(cards);
    Tween all = Tween::Sequence().SetTarget(*this);
    for (size_t i = 0; i < cards.size(); ++i) {
        DragWordView& card = *cards[i];
        // Switched off before the tween starts, so that the flight alone sets the card's position.
        card.GetDragDropPosition().SetEnabled(false);
        // Read once, while the sequence is built, so a mouth that moves later is not followed.
        // Without a mouth the card shrinks where it lies.
        const Vec3 mouth = _alienMouth ? _alienMouth->Position() : card.Object().Position();
        // With the defaults the third card leaves at 0.4 s and arrives at 0.9 s; its shrinking
        // begins 0.3 s into the flight.
        all.Insert(0, Tween::Sequence()
                          .AppendInterval(_moveDelay * float(i))
                          .Append(Tween::Move(card.Object(), mouth, _eatMoveDuration))
                          // The card shrinks as it reaches the mouth, so that the flight can be seen.
                          .Join(card.HideAnimation().SetDelay(std::max(0.f, _eatMoveDuration - 0.2f))));
    }
    return all;
}

Promise<> AlienScenarioLegacy::OnLoad() {
    // The round number indexes _taskContent directly, so there must be at least one syllable per
    // round.
    if (std::ssize(_syllableList) < _roundCount)
        throw ContentError(
            Format("{0} has {1} syllables for {2} rounds", Describe(), _syllableList.size(), _roundCount));
    if (_treeList.empty())
        throw ContentError(Format("{0} has no trees to choose from", Describe()));
    // This shuffles _syllableList in place, and the rounds take the syllables from the front.
    // Those left over are not played, but their letters still join the pool of others.
    _taskContent = GetTestContent(_syllableList);
    _allLetters = GetAllLetter(_taskContent);
    // Each round offers a card for every position: its own letters and as many others.
    for (int i = 0; i < _roundCount; ++i) {
        const Syllable& syllable = *_taskContent[size_t(i)];
        const int count = std::ssize(syllable.GetLetters());
        const auto others = std::ranges::count_if(_allLetters, [&](const Letter* letter) {
            return std::ranges::none_of(syllable.GetLetters(),
                                        [&](const Letter* own) { return own->GetValue() == letter->GetValue(); });
        });
        // With six positions, a syllable of two letters needs at least four distinct letters from
        // elsewhere. Checking at load stops the game here, where otherwise Initialize would throw
        // in the middle of play over a list that is too short.
        if (count > _dragController->elementCount() || others < _dragController->elementCount() - count)
            throw ContentError(Format("{0}: \"{1}\" leaves its {2} candies without other letters enough", Describe(),
                                      syllable.GetValue(), _dragController->elementCount()));
        if (!_dragReceiverView->GetSlotRoot(count))
            throw ContentError(
                Format("{0}: \"{1}\" has no root of {2} places", Describe(), syllable.GetValue(), count));
        // GetSlotRoot switches on the root it finds, even when it is called just to check, so that
        // is undone.
        _dragReceiverView->Hide();
    }
    GetRandom(_treeList)->SetActive(true);
    co_return;
}

std::vector<Syllable*> AlienScenarioLegacy::GetTestContent(std::vector<std::string>& syllables) {
    Shuffle(syllables);
    std::vector<Syllable*> result;
    for (const std::string& value : syllables) {
        std::vector<Letter*> letters;
        // Splits by character and not by byte, so a letter encoded in several bytes still makes
        // one card.
        for (const std::string& character : Utf8::Characters(value)) {
            // Each occurrence of a letter becomes an object of its own, which is why letters are
            // compared by GetValue elsewhere and not by pointer.
            auto letter = std::make_unique<Letter>(ContentGroupsNames{},
                                                   LetterData({}, character, {}, ImportContentRequirements::None),
                                                   std::vector<LetterSound*>{});
            // The plain pointer is taken before ownership moves to _ownUnits. It stays valid when
            // that vector grows, since the unit itself does not move.
            letters.push_back(letter.get());
            _ownUnits.push_back(std::move(letter));
        }
        auto syllable = std::make_unique<Syllable>(
            ContentGroupsNames{}, SyllableData({}, value, {}, {}, {}, ImportContentRequirements::None), letters);
        result.push_back(syllable.get());
        _ownUnits.push_back(std::move(syllable));
    }
    return result;
}

// Keeps the first letter of each value: "ma" and "mi" give m, a, i.
std::vector<Letter*> AlienScenarioLegacy::GetAllLetter(const std::vector<Syllable*>& syllables) {
    std::vector<Letter*> letters;
    for (const Syllable* syllable : syllables)
        for (Letter* letter : syllable->GetLetters())
            if (std::ranges::none_of(letters,
                                     [&](const Letter* each) { return each->GetValue() == letter->GetValue(); }))
                letters.push_back(letter);
    return letters;
}

std::vector<IContentUnit*> AlienScenarioLegacy::GetRoundTaskLetters(const std::vector<Letter*>& allLetters,
                                                                    const std::vector<Letter*>& correctLetters,
                                                                    int totalCount) {
    // A copy, so that the shuffling and erasing leave the scenario's letter pool whole for later
    // rounds. Shuffling before the cut below makes the choice of others random.
    std::vector<Letter*> others = allLetters;
    Shuffle(others);
    std::erase_if(others, [&](const Letter* letter) {
        return std::ranges::any_of(correctLetters,
                                   [&](const Letter* own) { return own->GetValue() == letter->GetValue(); });
    });
    // For six cards and two correct letters, four others stay. The difference is taken signed and
    // held at 0, because a negative one would turn into a huge size.
    others.resize(
        std::min(others.size(), size_t(std::max<std::ptrdiff_t>(0, totalCount - std::ssize(correctLetters)))));
    std::vector<IContentUnit*> result = AsUnits(correctLetters);
    result.insert(result.end(), others.begin(), others.end());
    Shuffle(result);
    return result;
}

std::vector<Ref<DragWordView>> AlienScenarioLegacy::GetCorrectDragViews(const std::vector<Ref<DragWordView>>& views,
                                                                        const IContentUnit& unit) {
    std::vector<Ref<DragWordView>> result;
    for (const Ref<DragWordView>& view : views)
        if (view && view->GetContentUnit() && view->GetContentUnit()->GetValue() == unit.GetValue())
            result.push_back(view);
    return result;
}

Promise<> AlienScenarioLegacy::OnRunScenario() {
    for (int i = 0; i < _roundCount; ++i) {
        Syllable* syllable = _taskContent[size_t(i)];
        _taskView->SetTask(*syllable);
        const std::vector<IContentUnit*> letters =
            GetRoundTaskLetters(_allLetters, syllable->GetLetters(), _dragController->elementCount());
        _dragController->Initialize(letters);
        _dragController->SetInteractive(false);
        std::vector<Ref<DragDropReceiver>> receivers;
        if (const Ref<SceneObject> root = _dragReceiverView->GetSlotRoot(std::ssize(syllable->GetLetters())))
            for (DragDropReceiver* receiver : root->FindAllInChildren<DragDropReceiver>())
                receivers.emplace_back(*receiver);
        // Awaited while the colliders are still off, so no candy can be taken before they have all
        // popped up.
        co_await ToPromise(_candyAnimator->ShowCandies(_dragController->dragWordViews));
        co_await Timeline::Delay(1);
        _dragController->SetInteractive(true);
        co_await WaitSolveSyllable(syllable, receivers);
        // Hiding comes a second before Clear, which leaves the hide animations time to run on
        // cards that still exist.
        _dragController->HideAll();
        co_await Timeline::Delay(1);
        _dragController->Clear();
        _dragReceiverView->Hide();
    }
}

Promise<> AlienScenarioLegacy::WaitSolveSyllable(Syllable* syllable, std::vector<Ref<DragDropReceiver>> receiverList) {
    const std::vector<Letter*>& letters = syllable->GetLetters();
    for (size_t k = 0; k < letters.size() && k < receiverList.size(); ++k)
        for (const Ref<DragWordView>& card : GetCorrectDragViews(_dragController->dragWordViews, *letters[k]))
            card->SetCorrectReceiver(receiverList[k]);
    std::vector<Ref<DragWordView>> correct;
    // The controller hands over an accepted card once, so the count of cards alone tells when the
    // syllable is finished.
    while (correct.size() < letters.size()) {
        const Ref<DragWordView> card = co_await _dragController->WaitCompleteDrag();
        correct.push_back(card);
        // The bounce takes 0.4 s and is not awaited, so the next card can be counted while this
        // one is still moving.
        _candyAnimator->SnapAnimation(*card);
        co_await Timeline::Delay(0.1f);
    }
    // The last wait left the remaining cards free to be taken; they are locked before the alien
    // starts to eat.
    _dragController->SetInteractive(false);
    _alienStateAnimator->SetState(AlienState::MouthOpen);
    co_await Timeline::Delay(1);
    // Shuffles the local list, so the cards fly in random order and not in the order in which they
    // were placed.
    co_await ToPromise(_candyAnimator->EatAnimation(correct));
    co_await Timeline::Delay(0.1f);
    _alienStateAnimator->SetState(AlienState::Eat);
    // Leaves time for the chewing before the caller hides the cards.
    co_await Timeline::Delay(2);
}

} // namespace Ruridid::Minigames::Alien
