#pragma once

#include "story/engine/minigames/common/StoryMiniGame.h"

namespace Ruridid {
class DragDrop;
class DragDropLerpPosition;
class DragDropReceivers;
class TriggerAnimator;
struct DragDropReceiverEventArgs;
} // namespace Ruridid

namespace Ruridid::Story::MiniGames::IceGame {

/// One letter's place in a word of ice. Its id says which loose letter fills it.
class StoryIceGameLetterSlot : public Component {
public:
    const std::string& SlotId() const { return _slotId; }
    Promise<> RunPlaceAnimation();

    bool placed = false;

private:
    std::string _slotId;
    Ref<TriggerAnimator> _animator;

    BOOST_DESCRIBE_CLASS(StoryIceGameLetterSlot, (Component), (), (), (_slotId, _animator))
};

/// A word of ice with the places of its missing letters; it takes the letters that its slots name.
class StoryIceGameLetterPlace : public Component {
public:
    /// The first slot with that id, or none.
    StoryIceGameLetterSlot* FindSlot(std::string_view slotId) const;
    const std::vector<Ref<StoryIceGameLetterSlot>>& Slots() const { return _slots; }

private:
    /// A second slot with the same id could never be filled.
    void Validate() override;

    std::vector<Ref<StoryIceGameLetterSlot>> _slots;

    BOOST_DESCRIBE_CLASS(StoryIceGameLetterPlace, (Component), (), (), (_slots))
};

/// A loose letter of ice, dragged by the child to the slot with its id.
class StoryIceGameDragLetter : public Component {
public:
    const std::string& SlotId() const { return _slotId; }
    DragDropReceivers& Receivers() const { return *_receivers; }
    DragDrop& Drag() const { return *_dragDrop; }
    void SetDragEnabled(bool value);
    /// Becomes a part of the word where it was let go, and can no longer be dragged.
    void PlaceToSlot(SceneObject& parent);
    Promise<> RunPlaceAnimation();
    bool IsPlaced() const { return _placed; }

private:
    std::string _slotId;
    Ref<TriggerAnimator> _animator;
    Ref<DragDrop> _dragDrop;
    Ref<DragDropReceivers> _receivers;
    Ref<DragDropLerpPosition> _lerpPosition;
    bool _placed = false;

    BOOST_DESCRIBE_CLASS(StoryIceGameDragLetter, (Component), (), (),
                         (_slotId, _animator, _dragDrop, _receivers, _lerpPosition))
};

/// Sends a letter that a word refused back to its home, with a sound.
class StoryIceGameLetterOnCancelReceiver : public Component {
private:
    void OnCreate() override;
    void OnCancel(const DragDropReceiverEventArgs& args);

    Ref<SceneObject> _target;
    Ref<StorySoundTrigger> _wrongPlaceSound;
    Ref<DragDrop> _dragDrop;

    BOOST_DESCRIBE_CLASS(StoryIceGameLetterOnCancelReceiver, (Component), (), (), (_target, _wrongPlaceSound))
};

/// Every loose letter, and the answer to each drop.
class StoryIceGameLetterGroupController : public Component {
public:
    int LetterCount() const { return int(_drags.size()); }
    const std::vector<Ref<StoryIceGameDragLetter>>& Letters() const { return _drags; }
    /// True for a letter placed, false for a drop that placed nothing.
    Promise<bool> WaitActivate();
    void SetDragsEnabled(bool value);
    Promise<> RunPlaceToSlotAnimation(Ref<StoryIceGameDragLetter> letter, Ref<StoryIceGameLetterSlot> slot);

private:
    void OnCreate() override;
    bool Check(const DragDropReceiverEventArgs& args) const;
    void OnApply(const DragDropReceiverEventArgs& args);
    void OnRefused(const DragDropReceiverEventArgs& args);
    StoryIceGameLetterSlot* SlotFor(const DragDropReceiverEventArgs& args) const;

    std::vector<Ref<StoryIceGameDragLetter>> _drags;
    std::optional<PromiseCompletionSource<bool>> _dragComplete;

    BOOST_DESCRIBE_CLASS(StoryIceGameLetterGroupController, (Component), (), (), (_drags))
};

/// Drag every loose letter of ice into its place in the words: each one placed scores one.
class StoryIceGameGameplay : public StoryMiniGameGameplay {
public:
    int Initialize() override;
    Promise<> StartGame() override;
    Promise<int> PlayRound() override;
    Promise<> FinishGame() override;

    const StoryIceGameLetterGroupController& Letters() const { return *_letterGroup; }

private:
    Promise<> PlayOnSceneAction();

    Ref<StoryIceGameLetterGroupController> _letterGroup;
    Ref<StoryScenarioBranch> _onSceneActionBranch;
    Ref<TriggerAnimator> _finishAnimation;
    Ref<StoryPhrase> _introPhrase;

    BOOST_DESCRIBE_CLASS(StoryIceGameGameplay, (StoryMiniGameGameplay), (), (),
                         (_letterGroup, _onSceneActionBranch, _finishAnimation, _introPhrase))
};

} // namespace Ruridid::Story::MiniGames::IceGame
