/*
 * Runs a word-matching game in which every round deals one set of words to both the bottles and
 * the cards. The scenario sets up and shows the bottles, then the cards, and then waits for one
 * matching card per bottle place. A match travels from the drag-and-drop check through the promise
 * held in _wordComplete back to the scenario's coroutine, which shrinks the card and then its
 * bottle. Both controllers must be initialized before the first round, since that hides the
 * bottles and the page and hooks up the cards.
 */
#include "minigames/choice/potions/PotionsScenarioLegacy.h"

#include "core/async/Timeline.h"
#include "core/util/Collections.h"
#include "core/util/ObjectUtilities.h"
#include "engine/animation/Tween.h"
#include "engine/base/Errors.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "kit/dragdrop/DragDropPosition.h"

namespace Ruridid::Minigames::Potions {

namespace {

constexpr float kSeconds = 0.5f;

} // namespace

void PotionView::Initialize(std::string word) {
    _testText->SetText(_word = std::move(word));
}

Promise<> PotionView::ShowAnimation() {
    // A bottle solved in an earlier round was left inactive at scale 0, so it has to be activated
    // before it can be seen growing.
    Object().SetActive(true);
    co_await Tween::Scale(Object(), 1.f, kSeconds);
    _collider2D->SetEnabled(true);
}

Promise<> PotionView::HideAnimation() {
    _collider2D->SetEnabled(false);
    co_await Tween::Scale(Object(), 0.f, kSeconds);
    Object().SetActive(false);
}

void PotionRootLegacy::SetPotionView(PotionView& potionView) {
    _potionView = potionView;
    potionView.Object().SetParent(&Object());
    // The position is relative to the parent, so it is zeroed only after the bottle has moved
    // under this root.
    potionView.Object().SetLocalPosition(Vec3(0));
}

Promise<> PotionRootLegacy::HideAnimation() {
    co_await Tween::Scale(Object(), 0.f, kSeconds);
    Object().SetActive(false);
}

void PotionControllerLegacy::Initialize() {
    for (const auto& potion : _potionViews)
        potion->Hide();
}

void PotionControllerLegacy::SetupPotions(std::vector<std::string> words) {
    Shuffle(_potionViews);
    Shuffle(words);
    // The scenario later waits once per root, while this loop goes by bottles, so the two lists
    // should be equally long and the words no fewer.
    for (int i = 0; i < std::ssize(_potionViews); ++i) {
        _potionViews[i]->Initialize(At(words, i, "the round's words"));
        At(_potionRoots, i, "the bottles' places")->SetPotionView(*_potionViews[i]);
    }
}

Promise<> PotionControllerLegacy::Show() {
    // The animations are started without waiting, so all bottles grow together; the delay lasts as
    // long as one of them.
    for (const auto& potion : _potionViews)
        potion->ShowAnimation().Forget();
    co_await Timeline::Delay(kSeconds);
}

PotionView* PotionControllerLegacy::GetPotion(std::string_view word) const {
    const auto found = std::ranges::find_if(_potionViews, [&](const auto& potion) { return potion->Word() == word; });
    return found == _potionViews.end() ? nullptr : found->Get();
}

void WordView::Initialize(std::string word) {
    _textMesh->SetText(_word = std::move(word));
}

void WordView::SetInteractive(bool value) {
    _collider2D->SetEnabled(value);
    _dragDropPosition->SetEnabled(value);
}

// Needed before each round because a solved card was dropped on a bottle and then shrunk to scale
// 0.
void WordView::Show() {
    LocalIdentity(Object());
}

Promise<> WordView::HideAnimation() {
    _collider2D->SetEnabled(false);
    co_await Tween::Scale(Object(), 0.f, kSeconds);
}

void WordsPage::Hide() {
    SetX(*_root, _hidePosition);
}

Promise<> WordsPage::ShowAnimation() {
    co_await Tween::MoveLocalX(*_root, _showPosition, kSeconds);
}

Promise<> WordsPage::HideAnimation() {
    co_await Tween::MoveLocalX(*_root, _hidePosition, kSeconds);
}

// Meant to run once, as each call adds the receiver check to every card again.
void WordsController::Initialize() {
    SetInteractive(false);
    for (const auto& card : _wordViews)
        card->Receivers().checkReceiverCallback += Bind(this, &WordsController::CheckReceiverCallback);
    _wordsPage->Hide();
}

void WordsController::SetupWords(std::vector<std::string> words) {
    Shuffle(_wordViews);
    Shuffle(words);
    for (int i = 0; i < WordSlotCount(); ++i) {
        _wordViews[i]->Initialize(At(words, i, "the round's words"));
        _wordViews[i]->Show();
    }
}

// Cards cannot be picked up while the page moves. They are interactive again afterwards, even
// before anyone waits for a match; CheckReceiverCallback refuses a drop in that gap.
Promise<> WordsController::Slide(Promise<> (WordsPage::*animation)()) {
    SetInteractive(false);
    co_await (*_wordsPage.*animation)();
    SetInteractive(true);
}

Promise<Ref<WordView>> WordsController::WaitSolveWord() {
    SetInteractive(true);
    // A new completion source replaces the old one, so there can be only one waiter at a time.
    return _wordComplete.emplace().promise;
}

void WordsController::SetInteractive(bool value) {
    for (const auto& card : _wordViews)
        card->SetInteractive(value);
}

bool WordsController::CheckReceiverCallback(const DragDropReceiverEventArgs& e) {
    auto& card = e.dragDrop->Object().Get<WordView>();
    const auto* potion = e.receiver->Object().Find<PotionView>();
    // A match that nobody waits for would leave the card on its bottle, uncounted; refused, it goes home.
    if (!potion || potion->Word() != card.Word() || !IsWaiting())
        return false;
    // Also ends the wait, so a second match made while this card and its bottle are shrinking is
    // refused until WaitSolveWord is called again.
    SafeCompleteAndNull(_wordComplete, card);
    return true;
}

void RandomSprite::OnCreate() {
    Object().Get<Sprite>().image = _sprites.empty() ? nullptr : GetRandom(_sprites);
}

Promise<> PotionsScenarioLegacy::OnLoad() {
    // One shuffle is enough for the whole game, because GetRoundWords then takes words from the
    // front of the list.
    Shuffle(_testWordList);
    _potionController->Initialize();
    _wordsController->Initialize();
    co_return;
}

Promise<> PotionsScenarioLegacy::OnRunScenario() {
    for (int round = 0; round < _roundCount; ++round) {
        const std::vector<std::string> words = GetRoundWords();
        _potionController->SetupPotions(words);
        co_await _potionController->Show();
        _wordsController->SetupWords(words);
        co_await _wordsController->Show();

        for (int i = 0; i < _potionController->SlotCount(); ++i) {
            const Ref<WordView> card = co_await _wordsController->WaitSolveWord();
            const Ref potion = _potionController->GetPotion(card->Word());
            co_await card->HideAnimation();
            co_await potion->HideAnimation();
        }
        co_await _wordsController->Hide();
    }
    co_await Timeline::Delay(1);
}

std::vector<std::string> PotionsScenarioLegacy::GetRoundWords() {
    std::vector<std::string> words = _testWordList;
    // With 10 words and 4 cards, the first round takes 4 and leaves 6, if no word repeats. With
    // only 3 words left, the minimum keeps resize from adding an empty fourth.
    words.resize(std::min(words.size(), size_t(_wordsController->WordSlotCount())));
    // Erasing by value removes every copy of a word, so none comes back in a later round.
    for (const std::string& word : words)
        std::erase(_testWordList, word);
    return words;
}

} // namespace Ruridid::Minigames::Potions
