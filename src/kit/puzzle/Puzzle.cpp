/*
 * Runs a jigsaw from its scatter to its last piece. A drop that a piece accepts raises its
 * onComplete, which the model counts; the last one raises the model's onComplete, and the
 * presenter then completes puzzleComplete, which the scenario awaits. The view owns the presenter,
 * and passes showing and dancing on to an animator if there is one.
 */
#include "kit/puzzle/Puzzle.h"

#include "core/async/Timeline.h"
#include "engine/animation/Animator.h"
#include "engine/render/DrawScope.h"
#include "kit/puzzle/PuzzleExploder.h"

namespace Ruridid {

void PuzzlePartView::OnCreate() {
    _receivers->applyReceiver += Bind(this, [this] {
        _completeAnimator->Run();
        onComplete();
    });
    _receivers->cancelReceiver += Bind(this, &PuzzlePartView::Refuse);
    _dragDrop->beginDrag += Bind(this, [this] { Lift(1); });
    _dragDrop->endDrag += Bind(this, [this] { Lift(-1); });
}

// The animator looked for is on the receiver that refused, and is optional; the mistake is raised
// either way.
void PuzzlePartView::Refuse(const DragDropReceiverEventArgs& e) {
    if (auto* animator = e.receiver->Object().Find<TriggerAnimator>())
        animator->Run();
    onMistake();
}

// Called with 1 when a drag begins and -1 when it ends, so the two cancel out and the order
// returns to what it was.
void PuzzlePartView::Lift(int by) {
    if (auto* group = DragDropPoint().Find<SortingGroup>())
        group->order += by;
}

void PuzzleModel::SetPuzzleParts(SceneObject& partsParent) {
    _puzzleParts.clear();
    for (auto* part : partsParent.FindAllInChildren<PuzzlePartView>()) {
        _puzzleParts.emplace_back(part);
        part->onComplete += Bind(this, &PuzzleModel::AddCompletePart);
        part->onMistake += Bind(this, &PuzzleModel::Mistake);
    }
}

std::vector<Ref<DragDropPosition>> PuzzleModel::PartPositions() const {
    std::vector<Ref<DragDropPosition>> positions;
    for (const auto& part : _puzzleParts)
        positions.emplace_back(part->GetDragDropPosition());
    return positions;
}

void PuzzleModel::AddCompletePart() {
    // With three pieces the third call makes this 3 >= 3, the last. A further call would count as
    // last again and complete the puzzle twice, so a piece must report only once.
    const bool isLast = ++_completeProgress >= _puzzleParts.size();
    onPartComplete(isLast);
    if (isLast)
        onComplete();
}

PuzzlePresenter::PuzzlePresenter(PuzzleView& view) : view(view) {
    model.onComplete += Bind(this, &PuzzlePresenter::CompletePuzzle);
}

void PuzzlePresenter::IdleState() {
    for (const auto& part : model.PuzzleParts())
        part->IdleAnimation();
}

void PuzzlePresenter::SyncPartsOriginPoints() {
    for (const auto& part : model.PuzzleParts())
        part->SyncOriginPoint();
}

void PuzzlePresenter::SetVisible(bool visible) {
    view.SetVisible(visible);
}

Promise<> PuzzlePresenter::DanceAsync() {
    return view.DanceAsync();
}

void PuzzleAnimator::SetVisible(bool visible) {
    Object().Get<Animator>().SetBool(_visible, visible);
}

PuzzlePresenter& PuzzleView::GetPresenter() {
    // Whoever asks first, OnCreate or an earlier caller, builds the presenter and gathers the
    // pieces; later calls return the same one.
    if (!_presenter)
        _presenter.emplace(*this).SetPuzzleParts(*_partsParent);
    return *_presenter;
}

void PuzzleView::SetVisible(bool visible) {
    if (auto* animator = Object().Find<PuzzleAnimator>())
        animator->SetVisible(visible);
}

Promise<> PuzzleView::DanceAsync() {
    auto* animator = Object().Find<PuzzleAnimator>();
    return animator ? animator->DanceAsync() : Promise<>();
}

Promise<> LetterPuzzleScenario::StartScenario() {
    co_await IntroScenario();
    co_await _currentPuzzle->puzzleComplete.promise;
    co_await OutroScenario();
}

Promise<> LetterPuzzleScenario::IntroScenario() {
    co_await Timeline::Delay(1);
    co_await _puzzleExploder->ExplodeAsync(_currentPuzzle->model.PartPositions());
}

Promise<> LetterPuzzleScenario::OutroScenario() {
    return Timeline::Delay(1);
}

} // namespace Ruridid
