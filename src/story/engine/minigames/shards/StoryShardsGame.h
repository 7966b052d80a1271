#pragma once

#include "kit/dragdrop/DragDropReactions.h"
#include "story/engine/minigames/common/StoryMiniGame.h"

#include <deque>

namespace Ruridid {
class Sprite;
class TriggerAnimator;
} // namespace Ruridid

namespace Ruridid::Story::MiniGames::ShardsGame {

/// One shard of the mirror, dragged onto its place; placed, it becomes part of the mirror and is seen only inside it.
class DragShardView : public Component {
public:
    /// Sends the shard back to its parent after a refused drop, and draws it whole.
    void Initialize();
    void EnableDrag(bool value);
    /// Fixes the shard into the mirror at its place, with its sound and animation.
    Promise<> Place();

    /// Until it is placed, or waits on its place to be counted.
    bool IsDraggable() const;
    Collider& Collision() const { return *_collision; }
    Sprite& Renderer() const { return *_renderer; }
    DragDropCorrectReceiver& CorrectReceiver() const { return *_correctReceiver; }
    DragDropReceivers& Receivers() const { return *_receivers; }

private:
    Ref<Collider> _collision;
    Ref<Sprite> _renderer;
    Ref<TriggerAnimator> _animator;
    Ref<StorySoundTrigger> _placeSound;
    Ref<DragDrop> _dragDrop;
    Ref<DragDropPositionOnCancelReceiver> _positionOnCancel;
    Ref<DragDropCorrectReceiver> _correctReceiver;
    Ref<DragDropReceivers> _receivers;
    Ref<DragDropLerpPosition> _lerpPosition;

    BOOST_DESCRIBE_CLASS(DragShardView, (Component), (), (),
                         (_collision, _renderer, _animator, _placeSound, _dragDrop, _positionOnCancel, _correctReceiver,
                          _receivers, _lerpPosition))
};

/// A shard and its place on the mirror.
class ShardPositionPair {
public:
    DragShardView& Shard() const { return *_shard; }
    DragDropReceiver& Position() const { return *_position; }

private:
    Ref<DragShardView> _shard;
    Ref<DragDropReceiver> _position;

    BOOST_DESCRIBE_CLASS(ShardPositionPair, (), (), (), (_shard, _position))
};

/// The shards of one mirror: each is accepted only on its own place, and a wait ends at the first that is.
class ShardGroupController : public Component, public IStoryObject {
public:
    void Initialize();
    int PairsCount() const { return int(_pairs.size()); }
    void SetInteractive(bool value);
    void EnableDrag(bool value);
    /// Until a shard is dropped on its own place. A shard dropped there while no wait was pending, because the last
    /// one was still being placed, ends the next wait at once.
    Promise<> WaitActivate() override;
    /// The shard whose drop ended the last wait.
    DragShardView* CompletedShard() const { return _completedShard.Get(); }
    void Clear();
    const std::vector<Ref<DragShardView>>& Shards() const { return _dragShardViews; }

private:
    bool CheckReceiverCallback(const DragDropReceiverEventArgs& e);

    std::vector<ShardPositionPair> _pairs;
    std::vector<Ref<DragShardView>> _dragShardViews;
    std::optional<PromiseCompletionSource<>> _dragComplete;
    Ref<DragShardView> _completedShard;
    std::deque<Ref<DragShardView>> _droppedEarly;

    BOOST_DESCRIBE_CLASS(ShardGroupController, (Component), (), (), (_pairs))
};

/// The mirror made whole again, and the troll who broke it, where the tale has one.
class StoryShardGameMirror : public Component {
public:
    Promise<> PlayAnimation();

private:
    Ref<TriggerAnimator> _mirrorAnimator, _trollAnimator;

    BOOST_DESCRIBE_CLASS(StoryShardGameMirror, (Component), (), (), (_mirrorAnimator, _trollAnimator))
};

/// Put the mirror together: each shard dropped on its own place is a step. No lines and no hint.
class StoryShardGameGameplay : public StoryMiniGameGameplay {
public:
    int Initialize() override;
    Promise<> StartGame() override;
    Promise<int> PlayRound() override;
    Promise<> FinishGame() override;

    ShardGroupController& Controller() const { return *_controller; }

private:
    Ref<ShardGroupController> _controller;
    Ref<StoryShardGameMirror> _mirror;
    /// Played once dragging is on, if the scene has one.
    Ref<StoryScenarioBranch> _onSceneActionBranch;

    BOOST_DESCRIBE_CLASS(StoryShardGameGameplay, (StoryMiniGameGameplay), (), (),
                         (_controller, _mirror, _onSceneActionBranch))
};

/// The mirror's flash once it is whole.
class StoryShardGameFinishEffect : public StoryMiniGameFinishEffect {
public:
    Promise<> Show() override;

private:
    Ref<TriggerAnimator> _blindEffect;

    BOOST_DESCRIBE_CLASS(StoryShardGameFinishEffect, (StoryMiniGameFinishEffect), (), (), (_blindEffect))
};

} // namespace Ruridid::Story::MiniGames::ShardsGame
