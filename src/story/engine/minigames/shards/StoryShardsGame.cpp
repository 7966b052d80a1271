/*
 * Runs a game of dragging shards onto their places, one shard counted per round. The receiver
 * check is the hub: a right drop either completes the wait of the current round or, when no round
 * is waiting, joins a queue that later rounds empty first. The round then fixes the shard in its
 * place and plays its animation before it scores. The controller's Initialize must come before any
 * drag, as it tells each shard its right receiver and hooks up the check.
 */
#include "story/engine/minigames/shards/StoryShardsGame.h"

#include "core/animation/TriggerAnimator.h"
#include "core/async/Timeline.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "kit/dragdrop/DragDropReactions.h"
#include "story/engine/objects/StorySound.h"

namespace Ruridid::Story::MiniGames::ShardsGame {

void DragShardView::Initialize() {
    // The target is the parent at this moment, so this has to run before Place moves the shard
    // under its receiver.
    _positionOnCancel->SetTarget(Object().Parent());
    _renderer->masking = Masking::None;
}

void DragShardView::EnableDrag(bool value) {
    _dragDrop->SetEnabled(value);
    _lerpPosition->SetEnabled(value);
}

bool DragShardView::IsDraggable() const {
    return _dragDrop->IsEnabled();
}

Promise<> DragShardView::Place() {
    // This may run inside the drop that put the shard here, while the drag is still ending: the drag has already
    // let go of the shard, so switching it off drops nothing a second time.
    _lerpPosition->SetEnabled(false);
    _dragDrop->SetEnabled(false);
    // The new parent keeps the shard's world pose, and the next line then moves just its position
    // onto the receiver's origin.
    Object().SetParent(&_correctReceiver->CorrectReceiver()->Object(), Keep::WorldPose);
    Object().SetLocalPosition(Vec3(0));
    _renderer->masking = Masking::Inside;
    _placeSound->Play();
    co_await _animator->RunAsync();
}

void ShardGroupController::Initialize() {
    _dragShardViews.clear();
    for (const ShardPositionPair& pair : _pairs) {
        DragShardView& shard = pair.Shard();
        _dragShardViews.emplace_back(shard);
        shard.CorrectReceiver().SetCorrectReceiver(&pair.Position());
        shard.Receivers().checkReceiverCallback += Bind(this, &ShardGroupController::CheckReceiverCallback);
        shard.Initialize();
    }
}

void ShardGroupController::SetInteractive(bool value) {
    for (const Ref<DragShardView>& shard : _dragShardViews)
        shard->Collision().SetEnabled(value);
}

void ShardGroupController::EnableDrag(bool value) {
    for (const Ref<DragShardView>& shard : _dragShardViews)
        shard->EnableDrag(value);
}

Promise<> ShardGroupController::WaitActivate() {
    SetInteractive(true);
    // A shard dropped between rounds is taken from the queue at once, oldest first, without a new
    // wait. For example, if B lands while A is still playing its place animation, the next round
    // counts B immediately.
    if (_droppedEarly.empty()) {
        Promise<> dropped = _dragComplete.emplace().promise;
        co_await dropped;
    } else {
        _completedShard = _droppedEarly.front();
        _droppedEarly.pop_front();
    }
    activated();
}

bool ShardGroupController::CheckReceiverCallback(const DragDropReceiverEventArgs& e) {
    auto* shard = e.dragDrop ? e.dragDrop->Object().Find<DragShardView>() : nullptr;
    const bool correct = shard && e.receiver && shard->CorrectReceiver().CorrectReceiver() == e.receiver;
    if (!correct)
        return false;
    // Set before the wait is completed, because the resumed round reads it to know which shard to
    // place.
    _completedShard = shard;
    if (_dragComplete) {
        // Completing also empties the source, so a further drop before the next wait goes to the
        // queue. The search there keeps a shard from being queued, and so counted, twice.
        SafeCompleteAndNull(_dragComplete);
    } else if (std::ranges::find(_droppedEarly, Ref(shard)) == _droppedEarly.end()) {
        // The shard lies on its place; it waits there, unmoved, to be counted by the next wait.
        shard->EnableDrag(false);
        _droppedEarly.emplace_back(shard);
    }
    return true;
}

void ShardGroupController::Clear() {
    _completedShard = nullptr;
    _droppedEarly.clear();
    for (const Ref<DragShardView>& shard : _dragShardViews)
        shard->Receivers().checkReceiverCallback -= Bind(this, &ShardGroupController::CheckReceiverCallback);
}

Promise<> StoryShardGameMirror::PlayAnimation() {
    co_await _mirrorAnimator->RunAsync();
    if (_trollAnimator)
        co_await _trollAnimator->RunAsync();
}

int StoryShardGameGameplay::Initialize() {
    _controller->Initialize();
    return _controller->PairsCount();
}

Promise<> StoryShardGameGameplay::StartGame() {
    co_await Timeline::SkipFrame();
    // Dragging is allowed before the branch plays, and the branch is awaited; a shard dropped
    // meanwhile finds no waiting round and is queued for the first one.
    _controller->EnableDrag(true);
    if (_onSceneActionBranch)
        co_await _onSceneActionBranch->Play();
}

Promise<int> StoryShardGameGameplay::PlayRound() {
    co_await _controller->WaitActivate();
    co_await _controller->CompletedShard()->Place();
    co_return 1;
}

Promise<> StoryShardGameGameplay::FinishGame() {
    _controller->EnableDrag(false);
    co_await _mirror->PlayAnimation();
}

Promise<> StoryShardGameFinishEffect::Show() {
    co_await _blindEffect->RunAsync();
}

} // namespace Ruridid::Story::MiniGames::ShardsGame
