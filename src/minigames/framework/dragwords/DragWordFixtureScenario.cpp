/*
 * Plays rounds in which word cards are dealt, dragged and judged. Loading makes the cards and
 * subscribes to the controller's verdicts; each round then deals the answers, shows the cards in
 * turn, waits for as many right drops as there are right answers, and hides what is left. Verdicts
 * arrive beside that flow through OnAnswer, which sends the success or mistake event and counts
 * mistakes.
 */
#include "minigames/framework/dragwords/DragWordFixtureScenario.h"

#include "core/async/Timeline.h"
#include "kit/dragdrop/DragDrop.h"
#include "minigames/framework/dragwords/DragWordController.h"
#include "minigames/framework/dragwords/DragWordView.h"
#include "minigames/framework/speaker/TaskSpeaker.h"

namespace Ruridid::Minigames::ChestLetters {

Promise<> DragWordFixtureScenario::OnLoad() {
    co_await MinigameChooseCorrectLetterScenario::OnLoad();
    _taskSpeaker->SetContentUnits(taskUnits);
    _roundController->SpawnDragInstances(TotalCount());
    _roundController->answer += Bind(this, &DragWordFixtureScenario::OnAnswer);
}

// Nothing is awaited here, so the start does not wait for the spoken task. The first round skips
// the short task because the full one has just been started.
Promise<> DragWordFixtureScenario::OnStartGame() {
    _taskSpeaker->SetVisible(true);
    _taskSpeaker->RunTask();
    return {};
}

Promise<> DragWordFixtureScenario::OnRunRound(RoundArgs roundArgs) {
    // A quick child ends a round while its short task is still said: the next one waits for it.
    if (roundArgs.index > 0) {
        co_await _taskSpeaker->WaitUntilSilent();
        _taskSpeaker->RunShortTask();
    }
    const std::vector<RoundAnswerPtr> answers = roundArgs.answers.GetAll();
    _roundController->SetAnswers(answers);
    // The cards come out one by one, and can be taken once all are out and somebody waits for them.
    std::vector<Ref<DragWordView>> dealt;
    for (const Ref<DragWordView>& card : _roundController->DragInstances()) {
        card->GetDragDrop().SetEnabled(false);
        // A card belongs to the round when its unit is one of the answers' units, compared by
        // pointer. The others stay hidden from this deal with dragging off.
        if (std::ranges::none_of(
                answers, [&](const RoundAnswerPtr& answer) { return answer->GetUnit() == card->GetContentUnit(); }))
            continue;
        dealt.push_back(card);
        // HideAnimation left the card a unit above its last place, so it is put back on its slot
        // before it grows.
        card->GetDragDropPosition().SetPosition(card->Object().Parent()->Position());
        card->GetDragDropPosition().ApplyPositionImmediately();
        card->ShowAnimation();
        co_await Timeline::Delay(0.1f);
    }
    for (const Ref<DragWordView>& card : dealt) {
        card->GetDragDrop().SetEnabled(true);
        card->GetCollider().SetEnabled(true);
    }
    // The count is fixed before play: two right answers take two completed drags, and none goes
    // straight to hiding.
    for (size_t left = roundArgs.answers.GetCorrect().size(); left > 0; --left) {
        // Looked up afresh for each answer, as a shuffle moves the right words to other cards.
        // Without a right card no hint is sent, but the wait still follows.
        if (const Ref<SceneObject> start = _roundController->GetCloseCorrectTransform(*_hintTarget))
            eventBus->Send(RunDragHintArgs{start, _hintTarget});
        const Ref<DragWordView> card = co_await _roundController->WaitCompleteDrag();
        eventBus->Send(StopHintArgs{});
        co_await _roundController->CompleteDrag(card);
    }
    co_await _roundController->HideAll();
}

void DragWordFixtureScenario::OnAnswer(bool correct) {
    if (correct) {
        _mistakes = 0;
        eventBus->Send(SuccessArgs{});
        return;
    }
    eventBus->Send(MistakeArgs{});
    // With the limit at 3, the first two mistakes only count; the third resets the count and
    // shuffles. A right drop in between starts the run again.
    if (++_mistakes >= _shuffleMistakesCount) {
        _mistakes = 0;
        _roundController->ShuffleContentUnits();
    }
}

} // namespace Ruridid::Minigames::ChestLetters
