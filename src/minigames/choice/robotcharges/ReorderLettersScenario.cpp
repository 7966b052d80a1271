/*
 * Runs a game of putting a word's scrambled letters in order by swapping tiles. RunRound builds
 * the slots and tiles, then waits on a completion source; each drop goes through OnApplyReceiver
 * to SwapAsync, which completes that source once all tiles fit. CompleteRound celebrates and
 * destroys the round's tiles and slots, so it has to run before the next RunRound. Throughout,
 * each slot holds exactly one tile, and the raycaster is off whenever tiles move by themselves.
 */
#include "minigames/choice/robotcharges/ReorderLettersScenario.h"

#include "core/async/Timeline.h"
#include "data/content/ContentUnit.h"
#include "engine/input/Raycaster.h"
#include "minigames/choice/ListShuffleExtension.h"
#include "minigames/choice/robotcharges/BatteryView.h"
#include "minigames/choice/robotcharges/RobotController.h"
#include "minigames/choice/robotcharges/WordPanel.h"
#include "minigames/framework/speaker/TaskSpeaker.h"

namespace Ruridid::Minigames::RobotCharges {

void ReorderLettersScenario::OnLoad(int roundCount) {
    _batteryView->SetupSlotCount(roundCount);
    _robotController->Initialize();
}

Promise<> ReorderLettersScenario::StartGame() {
    _taskSpeaker->SetVisible(true);
    // The speech is not awaited, so the returned promise does not cover it.
    _taskSpeaker->RunTask();
    return {};
}

Promise<> ReorderLettersScenario::RunRound(Word* word, int roundIndex, int roundsCount) {
    eventBus->Send(StartRoundArgs{roundIndex, roundsCount});
    _word = word;
    _taskSpeaker->SetContentUnits({word});
    _raycaster->SetEnabled(false);
    // The first round is skipped, since StartGame has already had the full task spoken.
    if (roundIndex != 0)
        _taskSpeaker->RunShortTask();

    // The shuffle works on a copy, because Fits needs the word's own order to judge the tiles.
    std::vector<Letter*> letters = word->GetLetters();
    ListShuffleExtension::ShuffleUniquePositions(letters, &Letter::GetValue);
    _slots = _wordPanel->CreateSlots(int(letters.size()));
    co_await _wordPanel->UpdateWidthAnimation();
    co_await _wordPanel->SetVisibleAsync(true);
    _letterViews = CreateLetterViews(letters);
    SetupLetterViews(_letterViews, _slots);
    co_await _letterViewsAnimator->ShowAsync(_letterViews);

    // A word of one repeated letter cannot be scrambled, and no drop would ever end its round.
    if (IsRoundComplete()) {
        // No drop will come to light these slots, so the tiles are confirmed here, as a right drop
        // would do it.
        for (const Ref<LetterView>& view : _letterViews)
            CheckViewOnComplete(*view);
        co_return;
    }
    RunHint();
    _raycaster->SetEnabled(true);
    co_await WaitCompleteRound();
}

Promise<> ReorderLettersScenario::CompleteRound(int roundIndex, int roundsCount) {
    _raycaster->SetEnabled(false);
    co_await Timeline::Delay(0.5f);
    // The child may have asked for the task again as the word came right: the finish waits for it.
    co_await _taskSpeaker->WaitUntilSilent();
    _taskSpeaker->RunFinish();
    co_await Timeline::Delay(1.5f);
    co_await _letterViewsAnimator->HighlightLetters(_letterViews);
    co_await Timeline::Delay(0.5f);
    _batteryView->Charge();
    co_await Timeline::Delay(0.5f);
    // After the last round the robot does not charge, and CompleteGame runs it instead.
    if (roundIndex + 1 != roundsCount)
        co_await _robotController->Charge();

    co_await _letterViewsAnimator->HideAsync(_letterViews);
    co_await _wordPanel->SetVisibleAsync(false);
    co_await _wordPanel->ShrinkWidthAnimation();
    // The member list is emptied before the tiles are destroyed, so it does not keep references to
    // them.
    for (const Ref<LetterView>& view : std::exchange(_letterViews, {}))
        view->Object().Destroy();
    _slots.clear();
    _wordPanel->DestroySlots();
    eventBus->Send(CompleteRoundArgs{roundIndex, roundsCount});
}

Promise<> ReorderLettersScenario::CompleteGame() {
    _taskSpeaker->SetVisible(false);
    co_await _robotController->Run();
    co_await Timeline::Delay(3);
}

LetterViews ReorderLettersScenario::CreateLetterViews(const std::vector<Letter*>& letters) {
    LetterViews views;
    for (Letter* letter : letters) {
        auto& view = _letterViewPrefab->Object().Instantiate(Object()).Get<LetterView>();
        view.SetContent(*letter);
        // Tiles start at zero scale, so they are not seen at full size before ShowAsync reaches
        // them.
        view.GetViewRoot().SetLocalScale(0.f);
        views.emplace_back(view);
    }
    return views;
}

void ReorderLettersScenario::SetupLetterViews(const LetterViews& letterViews, const LetterSlots& slots) {
    for (size_t i = 0; i < letterViews.size(); ++i) {
        // Tile i goes on slot i, so the shuffled list of letters sets the starting order. The
        // lists must be equally long.
        letterViews[i]->SetSlot(*slots[i], true);
        letterViews[i]->GetDragDropReceivers().applyReceiver += Bind(this, &ReorderLettersScenario::OnApplyReceiver);
    }
}

Promise<> ReorderLettersScenario::WaitCompleteRound() {
    // Each wait gets a fresh source, replacing any earlier one, as a promise can be completed just
    // once.
    return _completionSource.emplace().promise;
}

void ReorderLettersScenario::RunHint() {
    const Ref<LetterView> view = GetRandom(_letterViews);
    // A target is always found, because the tiles are made from the letters of this very word.
    const auto target = std::ranges::find_if(_slots, [&](const Ref<LetterSlot>& slot) { return Fits(*view, *slot); });
    eventBus->Send(RunDragHintArgs{view->Object(), (*target)->Object()});
}

void ReorderLettersScenario::StopHint() {
    eventBus->Send(StopHintArgs());
}

bool ReorderLettersScenario::Fits(const LetterView& view, const LetterSlot& slot) const {
    // Letters are compared by value and not by identity, so equal tiles are interchangeable: in
    // "mama" either m fits slots 0 and 2.
    return At(_word->GetLetters(), slot.GetIndex(), _word->GetValue())->GetValue() == view.GetContentUnit().GetValue();
}

void ReorderLettersScenario::CheckViewOnComplete(LetterView& view) {
    if (!IsViewOnCorrectSlot(view))
        return;
    // A tile that fits is locked: its slot takes no more drops and it can no longer be dragged, so
    // later swaps cannot undo it.
    eventBus->Send(SuccessArgs{.allowGratters = true, .allowScore = false});
    view.GetSlot().CorrectAnimation();
    view.SetInteractive(false);
}

bool ReorderLettersScenario::IsRoundComplete() const {
    return std::ranges::all_of(_letterViews,
                               [this](const Ref<LetterView>& view) { return IsViewOnCorrectSlot(*view); });
}

void ReorderLettersScenario::OnApplyReceiver(const DragDropReceiverEventArgs& e) {
    // The handler cannot wait, so the swap runs on by itself. SwapAsync takes its Refs by value,
    // since this event's argument may be gone when it resumes.
    SwapAsync(e.dragDrop->Object().Get<LetterView>(), e.receiver->Object().Get<LetterSlot>()).Forget();
}

Promise<> ReorderLettersScenario::SwapAsync(Ref<LetterView> view, Ref<LetterSlot> targetSlot) {
    LetterSlot& oldSlot = view->GetSlot();
    // A tile dropped on its own slot changes nothing, and has no other tile to trade places with.
    if (targetSlot->GetIndex() == oldSlot.GetIndex())
        co_return;
    // This search has to come before the dropped tile takes the target slot. Afterwards both tiles
    // would name that slot, and the search could return the dropped one.
    const Ref<LetterView> previousView = *std::ranges::find_if(
        _letterViews, [&](const Ref<LetterView>& other) { return &other->GetSlot() == targetSlot.Get(); });

    // Input stays off until the other tile has landed, so that no second swap can start halfway
    // through this one.
    _raycaster->SetEnabled(false);
    view->SetSlot(*targetSlot, false);
    if (IsViewOnCorrectSlot(*view))
        StopHint();
    CheckViewOnComplete(*view);

    // The two tiles trade places: if A leaves slot 0 for slot 2, where B was, B now belongs to
    // slot 0 and jumps there. It is checked after landing, so that its slot does not light up
    // while still empty.
    previousView->SetSlot(oldSlot, false);
    co_await previousView->MoveToSlotAsync();
    CheckViewOnComplete(*previousView);
    _raycaster->SetEnabled(true);
    // Either tile may have been the last one missing, so the round is judged after both checks.
    // Completing the source lets RunRound return.
    if (IsRoundComplete())
        SafeCompleteAndNull(_completionSource);
}

} // namespace Ruridid::Minigames::RobotCharges
