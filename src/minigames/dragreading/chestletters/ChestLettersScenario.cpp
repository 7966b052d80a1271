/*
 * Runs a game in which dragged keys open the locks of a chest. The round scenario deals the keys
 * and judges the drops, while the locks controller follows along through the drag controller's
 * success event, so rounds and lock animations advance independently. Loading must finish before
 * the game starts, because it makes the first lock current and the loupe is then sent to it. The
 * key animators bring keys in and take them away for the round.
 */
#include "minigames/dragreading/chestletters/ChestLettersScenario.h"

#include "core/animation/BoolAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "minigames/dragreading/chestletters/Locks.h"
#include "minigames/framework/answers/AnswersDragDropRoundScenario.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Minigames::ChestLetters {

Promise<> ChestLettersScenario::OnLoad() {
    co_await MinigameChooseCorrectLetterScenario::OnLoad();
    _dragDropController->success += Bind(this, &ChestLettersScenario::OnAnswerSuccess);
    _roundScenario->SetTaskUnits(taskUnits);
    // Must come before OnStartGame, whose PlaceLoupeToCurrent reads the position of the lock made
    // current here.
    _locksController->Initialize();
    _chest->SetContentUnit(content.letter);
}

Promise<> ChestLettersScenario::OnStartGame() {
    co_await _roundScenario->StartGame();
    co_await _locksController->PlaceLoupeToCurrent();
}

Promise<> ChestLettersScenario::OnRunRound(RoundArgs roundArgs) {
    return _roundScenario->RunRound(std::move(roundArgs));
}

void ChestLettersScenario::OnAnswerSuccess(AnswerDragDropSlot&) {
    // Two quick keys open two locks at once; the round does not wait for either.
    RunPromise(*_locksController, Bind(_locksController.Get(), &LocksController::OpenAndTryMoveNext));
}

Promise<> ChestLettersScenario::OnFinishGame() {
    co_await _chest->Open();
}

Promise<> KeyAnswersAnimator::ShowAsync(AnswerSlots slots) {
    Shuffle(slots);
    for (const Ref<AnswerDragDropSlot>& slot : slots) {
        _tovuAudio->Play(_appearSound);
        co_await MoveToOrigin(slot);
        co_await Timeline::Delay(_showDelay);
    }
}

Promise<> KeyAnswersAnimator::MoveToOrigin(Ref<AnswerDragDropSlot> slot) {
    slot->SetVisible(true);
    slot->SetOriginPosition(false);
    co_await slot->MoveToOriginAsync(_moveDuration);
}

Promise<> KeyAnswersAnimator::HideAsync(AnswerSlots slots) {
    Shuffle(slots);
    for (const Ref<AnswerDragDropSlot>& slot : slots) {
        _tovuAudio->Play(_disappearSound);
        co_await MoveToSlotPoint(slot);
        co_await Timeline::Delay(_hideDelay);
    }
    // The pause comes once, after the last key. With the default durations, three keys take 3 ×
    // (0.5 + 0.2) + 0.5 = 2.6 seconds.
    co_await Timeline::Delay(_refreshDelay);
}

Promise<> KeyAnswersAnimator::MoveToSlotPoint(Ref<AnswerDragDropSlot> slot) {
    slot->SetOriginPosition(true);
    const Vec3 point = slot->Object().Get<KeySlotPositions>().Slot();
    co_await slot->MoveToPointAsync(point, _moveDuration);
    slot->SetPosition(point, false);
    // Hidden only after the glide, so the key stays in view all the way back to its key point.
    slot->SetVisible(false);
}

void KeySlotAnimator::SetVisible(bool value) {
    _visibleAnimator->SetValue(value);
}

} // namespace Ruridid::Minigames::ChestLetters
