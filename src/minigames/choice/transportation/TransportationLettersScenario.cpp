/*
 * Plays one round for each element of the point-click controller: a letter is asked for, a barrel
 * is tapped and the tree is watered. OnLoad fills _letterQueue, which feeds both the controller
 * and the rounds' tasks, so it has to finish before OnRunScenario. In a round, a wrong tap
 * shuffles the letters among the barrels and asks again, while a right one runs the tree's next
 * stage and ends the round. Progress and hints go out over the event bus.
 */
#include "minigames/choice/transportation/TransportationLettersScenario.h"

#include "core/async/Timeline.h"
#include "core/util/Collections.h"
#include "data/content/ContentRecords.h"
#include "data/content/ContentUnit.h"
#include "engine/animation/Tween.h"
#include "engine/input/Raycaster.h"
#include "minigames/choice/transportation/BarrelView.h"
#include "minigames/choice/transportation/TreeView.h"
#include "minigames/choice/transportation/TreeWateringAnimation.h"
#include "minigames/framework/MinigameEvents.h"
#include "minigames/framework/speaker/TaskSpeaker.h"
#include "minigames/framework/speaker/TaskView.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Minigames::Transportation {

namespace {

/// The finger comes from above, so that it hides no letter.
constexpr float kHintRotation = 150;

} // namespace

Promise<> TransportationLettersScenario::OnLoad() {
    _letterQueue = co_await GetContent();
    _pointClickController->Initialize(_letterQueue);
    _treeController->Initialize();
    for (const auto& view : GetPointClickViews())
        view->HideContentRoot();
}

Promise<std::vector<IContentUnit*>> TransportationLettersScenario::GetContent() {
    co_return ShuffleElements(AsUnits(co_await gameContent->LoadContentAsync(_lettersCount)));
}

Promise<> TransportationLettersScenario::OnRunScenario() {
    // The loop below reads _letterQueue[i], so the queue must hold at least this many letters.
    const int roundCount = _pointClickController->ElementCount();
    eventBus->Send(StartMinigameArgs{args, roundCount, roundCount});
    co_await ShowGame();
    co_await _taskSpeaker->RunTaskAsync();
    co_await _taskSpeaker->WaitDelay();

    for (int i = 0; i < roundCount; ++i) {
        eventBus->Send(StartRoundArgs{i, roundCount});
        co_await RunRound(_letterQueue[i], i == 0);
        eventBus->Send(CompleteRoundArgs{i, roundCount});
    }
    co_await Timeline::Delay(1);
}

Promise<> TransportationLettersScenario::ShowGame() {
    _tovuAudio->Play(_start);
    for (const auto& alien : _aliens)
        alien->MoveToOrigin();
    // The moves are not awaited. This wait equals AlienView's default _moveDuration of 0.5; a
    // longer move would let letters appear while the aliens are still on their way.
    co_await Timeline::Delay(0.5f);
    for (const auto& view : GetPointClickViews())
        view->ShowContentRootAnimation();
    co_await Timeline::Delay(0.5f);
}

Promise<> TransportationLettersScenario::RunRound(IContentUnit* letterTask, bool hintEnabled) {
    _taskSpeaker->SetContentUnits({letterTask});
    _taskView->SetTask(*letterTask);
    _taskView->Object().SetPosition(_treeController->GetCurrentTree().GetCurrentStage().GetTaskPosition().Position());
    _raycaster->SetEnabled(true);

    while (true) {
        co_await AskLetter();
        // hintEnabled holds for the whole first round, so the finger comes back after each wrong
        // tap in it.
        if (hintEnabled)
            eventBus->Send(
                RunTouchHintArgs(_pointClickController->FindView(letterTask->GetValue())->Object(), kHintRotation));
        _raycaster->SetEnabled(true);
        const Ref<PointClickView> tapped = co_await _pointClickController->WaitClickElement();
        // Keeps a second barrel from being tapped while the watering runs.
        _raycaster->SetEnabled(false);
        eventBus->Send(StopHintArgs());

        const Ref<BarrelView> barrelView = tapped->Object().Get<BarrelView>();
        // Compares values, not pointers, so another unit with the same letter counts as right too.
        const bool isCorrect = tapped->GetContentUnit()->GetValue() == letterTask->GetValue();
        _taskView->HideAnimation();
        co_await _treeWateringAnimation->AnimateWatering(barrelView, isCorrect);
        if (isCorrect)
            co_await _treeController->NextStageAnimation();
        co_await _treeWateringAnimation->AnimateBackWithBarrel(barrelView);
        // Returning only here lets the barrel be brought back after a right answer as well.
        if (isCorrect)
            co_return;
        co_await ShuffleBarrelsAnimation(GetPointClickViews());
    }
}

Promise<> TransportationLettersScenario::AskLetter() {
    co_await _taskView->ShowAnimation();
    co_await _taskView->SayTaskAsync();
}

Tween TransportationLettersScenario::ShuffleBarrelsAnimation(const PointClickViews& views) {
    _tovuAudio->Play(_shuffleBarrels);
    const Tween sequence = Tween::Sequence();
    for (const auto& view : views)
        sequence.Insert(0, view->HideContentRootAnimation());
    // Read before the shows are inserted, as they would lengthen the sequence. With hides of 0.2
    // and 0.3 seconds it is 0.3, when the last letter is hidden; the swap and the shows start
    // there.
    const float edgeOn = sequence.GetDuration();
    // The lambda copies views, because the callback runs after this method has returned, when the
    // reference may no longer hold.
    sequence.InsertCallback(edgeOn, Bind(this, [this, views] { ShuffleBarrelsValue(views); }));
    for (const auto& view : views)
        sequence.Insert(edgeOn, view->ShowContentRootAnimation());
    return sequence;
}

void TransportationLettersScenario::ShuffleBarrelsValue(const PointClickViews& views) {
    std::vector<IContentUnit*> units;
    for (const auto& view : views)
        units.push_back(view->GetContentUnit());
    // The units are all gathered before the first Initialize, which gives a view a new one. A
    // shuffle may leave some letters where they were.
    Shuffle(units);
    _tovuAudio->Play(_showLetter);
    for (size_t i = 0; i < views.size(); ++i)
        views[i]->Initialize(*units[i]);
}

std::vector<std::unique_ptr<IContentUnit>>
TransportationLettersScenario::GetTestContent(std::vector<std::string> letters) {
    // This is the method's own copy, so the caller's list keeps its order.
    Shuffle(letters);
    std::vector<std::unique_ptr<IContentUnit>> units;
    for (const std::string& letter : letters)
        units.push_back(std::make_unique<Letter>(ContentGroupsNames(),
                                                 LetterData({}, letter, {}, ImportContentRequirements::None),
                                                 std::vector<LetterSound*>()));
    return units;
}

} // namespace Ruridid::Minigames::Transportation
