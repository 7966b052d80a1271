#pragma once

#include "engine/animation/Ease.h"
#include "engine/physics/Collider.h"
#include "story/engine/minigames/common/StoryMiniGame.h"

#include <unordered_map>

namespace Ruridid {
class DragDrop;
class DragDropPosition;
class DragDropReceivers;
class EventBus;
struct DragDropReceiverEventArgs;
} // namespace Ruridid

namespace Ruridid::Story::MiniGames::StoriesGame {

class StoriesGamePicture;

/// A place in the row of a story's pictures. It takes pictures until its own has come home.
class StoriesGameSlot : public Component {
public:
    bool IsActive() const { return _isActive; }
    void SetActive(bool value) { _isActive = value; }

private:
    bool _isActive = true;

    BOOST_DESCRIBE_CLASS(StoriesGameSlot, (Component), (), (), ())
};

/// A picture of the story: dragged onto another slot, it swaps places with the picture there.
class StoriesGamePicture : public Component {
public:
    DragDrop& Drag() const { return *_dragDrop; }
    void SetDragDropActive(bool value);
    /// Sparkles once, the first time the picture is found in its own slot, and can no longer be dragged.
    void ShowRightPlaceEffect();
    bool IsInRightPlace() const { return !_isActive; }

private:
    void OnCreate() override;
    bool Check(const DragDropReceiverEventArgs& args) const;
    void OnApply(const DragDropReceiverEventArgs& args);
    void OnCancel(const DragDropReceiverEventArgs& args);

    Ref<DragDrop> _dragDrop;
    Ref<DragDropPosition> _dragDropPosition;
    Ref<DragDropReceivers> _receivers;
    Ref<StoryMiniGameRightAnswerEffect> _rightPlaceEffect;
    Inject<EventBus> _eventBus{"minigameEventBus"};
    bool _isActive = true;

    BOOST_DESCRIBE_CLASS(StoriesGamePicture, (Component), (), (),
                         (_dragDrop, _dragDropPosition, _receivers, _rightPlaceEffect, _eventBus))
};

/// One slot of the row: the picture in it at the start, and the picture that belongs there.
class StoriesGamePictureSlotPair {
public:
    StoriesGameSlot& Slot() const { return *_slot; }
    StoriesGamePicture& Picture() const { return *_picture; }
    StoriesGamePicture& CorrectPicture() const { return *_correctPicture; }

private:
    Ref<StoriesGameSlot> _slot;
    Ref<StoriesGamePicture> _picture;
    Ref<StoriesGamePicture> _correctPicture;

    BOOST_DESCRIBE_CLASS(StoriesGamePictureSlotPair, (), (), (), (_slot, _picture, _correctPicture))
};

/// Which picture is in which slot now, and which belongs there.
class StoriesGamePictureSlotRelations : public Component {
public:
    int PairsCount() const { return int(_startPairs.size()); }
    /// Each slot and the picture that belongs there, in the order of the table.
    const auto& CorrectPictures() const { return _correctPictures; }
    StoriesGameSlot* GetSlot(const StoriesGamePicture& picture) const;
    StoriesGamePicture* GetPicture(const StoriesGameSlot& slot) const;
    /// How many slots hold their own picture; each such picture sparkles, the first time only.
    int CalcScore();
    /// Moves the picture into the slot, unless the slot or the picture's own slot is locked.
    void SetRelation(StoriesGameSlot& slot, StoriesGamePicture& picture);
    /// Locks every slot that holds its own picture, and that picture with it; the others may be dragged.
    void LockCorrectSlots();
    /// Sends the picture back to the slot it is in.
    void SetPictureOriginPosition(StoriesGamePicture& picture);
    void SetPicturesDragEnabled(bool value);

private:
    /// A picture that starts in its own slot would count before any drop, and the game could never be won.
    void Validate() override;
    void OnCreate() override;

    std::vector<StoriesGamePictureSlotPair> _startPairs;
    std::unordered_map<const StoriesGameSlot*, Ref<StoriesGamePicture>> _pictures;
    std::unordered_map<const StoriesGamePicture*, Ref<StoriesGameSlot>> _slots;
    /// In the order of the table.
    std::vector<std::pair<Ref<StoriesGameSlot>, Ref<StoriesGamePicture>>> _correctPictures;

    BOOST_DESCRIBE_CLASS(StoriesGamePictureSlotRelations, (Component), (), (), (_startPairs))
};

/// A picture was dropped on a slot that took it.
struct StoriesGamePictureSlotApplyBusEvent {
    Ref<StoriesGameSlot> Slot;
    Ref<StoriesGamePicture> Picture;
};

/// A picture was let go where no slot took it.
struct StoriesGameCancelDragBusEvent {
    Ref<StoriesGamePicture> Picture;
};

/// Answers each drop: the two pictures swap, and the round ends with how many of them came home.
class StoriesGamePictureController : public Component {
public:
    int PictureCount() const { return _relations->PairsCount(); }
    const StoriesGamePictureSlotRelations& Relations() const { return *_relations; }
    /// The score of the next drop that a slot takes.
    Promise<int> WaitActivate();
    void SetPicturesDragActive(bool value);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnApply(const StoriesGamePictureSlotApplyBusEvent& event);
    void OnCancel(const StoriesGameCancelDragBusEvent& event);

    Ref<StoriesGamePictureSlotRelations> _relations;
    Inject<EventBus> _eventBus{"minigameEventBus"};
    std::optional<PromiseCompletionSource<int>> _dragComplete;

    BOOST_DESCRIBE_CLASS(StoriesGamePictureController, (Component), (), (), (_relations, _eventBus))
};

/// Moves a picture to a slot by a tween of its own.
class StoriesGamePictureTween : public Component {
public:
    Promise<> MoveToSlot(Vec3 slotPosition);

private:
    void OnDestroy() override;

    float _moveToSlotDuration = 0.5f;
    Ease _moveToSlotEasing = Ease::InQuart;

    BOOST_DESCRIBE_CLASS(StoriesGamePictureTween, (Component), (), (), (_moveToSlotDuration, _moveToSlotEasing))
};

/// Remembers the slot whose trigger the picture touches now.
class StoriesGamePictureCollisionDetector : public Component, public ITriggerHandler {
public:
    bool HasContactedSlot() const { return bool(_contactedSlot); }
    StoriesGameSlot* ContactedSlot() const { return _contactedSlot.Get(); }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Ref<StoriesGameSlot> _contactedSlot;

    BOOST_DESCRIBE_CLASS(StoriesGamePictureCollisionDetector, (Component), (), (), ())
};

/// Put the pictures of a story back into their order: each one that comes home scores one.
class StoriesGameGameplay : public StoryMiniGameGameplay {
public:
    int Initialize() override;
    Promise<> StartGame() override;
    Promise<int> PlayRound() override;
    Promise<> FinishGame() override;

    const StoriesGamePictureController& Pictures() const { return *_pictureController; }

private:
    Promise<> PlayOnSceneAction();

    Ref<StoriesGamePictureController> _pictureController;
    Ref<StoryScenarioBranch> _onSceneAction;

    BOOST_DESCRIBE_CLASS(StoriesGameGameplay, (StoryMiniGameGameplay), (), (), (_pictureController, _onSceneAction))
};

} // namespace Ruridid::Story::MiniGames::StoriesGame
