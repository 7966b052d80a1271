/*
 * Grows a tree one stage at a time. TreeController picks one tree at random and destroys the
 * others; that tree starts with its first stage active, and a further step hides the current stage
 * before the next one shows. The controller must be initialized before its current tree is used,
 * because that is when both the tree and its first stage are set.
 */
#include "minigames/choice/transportation/TreeView.h"

#include "core/animation/TriggerAnimator.h"
#include "core/util/Collections.h"
#include "engine/animation/Tween.h"
#include "minigames/framework/speaker/TaskView.h"

namespace Ruridid::Minigames::Transportation {

namespace {

constexpr float kShrunk = 0.8f;
constexpr float kGrowSeconds = 0.5f;

} // namespace

Promise<> TreeStage::Show() {
    Object().SetLocalScale(kShrunk);
    co_await Tween::Scale(Object(), 1, kGrowSeconds).SetEase(Ease::OutBack);
}

Promise<> TreeStage::Hide() {
    co_await Tween::Scale(Object(), kShrunk, kGrowSeconds);
    Object().SetActive(false);
}

void TreeView::Initialize() {
    for (const auto& stage : _stages)
        stage->Object().SetActive(false);
    SetStage(*At(_stages, 0, "the tree's stages"));
}

void TreeView::SetStage(TreeStage& stage) {
    _currentStage = stage;
    stage.Object().SetActive(true);
}

Promise<> TreeView::ShowNextStage() {
    // The position after the current stage. With three stages and _animateIndex 2, calls made from
    // stages 0, 1 and 2 give 1, 2 and 3: the first swaps, the second swaps and fires the animator,
    // the third fires it without a swap.
    const auto index = std::ranges::find(_stages, _currentStage) - _stages.begin() + 1;
    if (index < std::ssize(_stages)) {
        co_await _currentStage->Hide();
        SetStage(*_stages[index]);
        co_await _currentStage->Show();
    }
    if (index >= _animateIndex)
        _animator->Run();
}

void TreeController::Initialize() {
    _currentTree = GetRandom(_trees);
    _currentTree->Object().SetActive(true);
    _currentTree->Initialize();
    // The others would keep their pictures for nothing.
    for (const Ref<TreeView>& tree : _trees)
        if (tree != _currentTree)
            tree->Object().Destroy();
    _trees = {_currentTree};
}

void TransportationTreeClick::OnPointerClick(const PointerEvent&) {
    _taskView->SayTask();
}

} // namespace Ruridid::Minigames::Transportation
