#pragma once

#include "core/animation/TriggerAnimator.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "kit/dragdrop/DragDropPosition.h"
#include "kit/dragdrop/DragDropReceivers.h"
#include "map/stickers/AssetReferenceCreator.h"
#include "map/stickers/StickerTargetScroll.h"

namespace Ruridid {

/// Shows the sticker that is next to be placed, in any number of images.
class UIStickerRewardView : public Component {
public:
    void Load(const std::string& id);
    std::string GetAddress(const std::string& id) const;

private:
    void RefreshSprite(std::shared_ptr<Picture> sprite);

    std::string _groupName = "StickersPreviews", _fileFormat = "{0}.png";
    std::vector<Ref<Image>> _images;
    /// Shown while there is no other.
    std::shared_ptr<Picture> _originSprite;
    std::optional<AssetReferenceCreator<Picture>> _sprite;

    BOOST_DESCRIBE_CLASS(UIStickerRewardView, (Component), (), (), (_groupName, _fileFormat, _images, _originSprite))
};

/// Shows how many stickers wait.
class StickerRewardNotificationView : public Component {
public:
    void SetCount(int count) { _notificationText->SetText(Format(_notificationFormat, count)); }

private:
    Ref<Text> _notificationText;
    std::string _notificationFormat = "+{0}";

    BOOST_DESCRIBE_CLASS(StickerRewardNotificationView, (Component), (), (), (_notificationText, _notificationFormat))
};

/// Lets the dragged sticker stay on any receiver, and sends it back to rest from anywhere else.
class StickerDragDropReceivers : public Component {
public:
    void Return() { MoveTo(*_returnPosition); }

    Event<> complete;

private:
    void OnCreate() override;
    void MoveTo(const UiRect& place) { _position->SetPosition({place.AnchoredPosition(), 0}); }

    Ref<DragDropPosition> _position;
    Ref<UiRect> _returnPosition, _applyPosition;
    Ref<DragDropReceivers> _dragDropReceivers;

    BOOST_DESCRIBE_CLASS(StickerDragDropReceivers, (Component), (), (),
                         (_position, _returnPosition, _applyPosition, _dragDropReceivers))
};

/// The window in which the waiting stickers are handed out one by one, while the camera closes in on each one's place.
/// From a drop until its celebration ends, it takes no other request.
class StickerRewardController : public Component {
public:
    /// The first is the one that the window shows.
    const std::vector<std::string>& RewardStickers() const { return _rewardStickers; }
    bool IsOpen() const { return _windowAnimator->BoolValue(); }
    bool IsCompleting() const { return _isCompleting; }

    /// Makes the views show the list as it now is.
    void RestartStickers();
    void ShowDialog();
    /// Places the list's first sticker.
    void CompleteSticker();

private:
    void OnCreate() override;
    void OnLoad(const StickersLoadBusEvent& event);
    void OnRun(const StickersRunBusEvent& event);
    void OnForceApply(const StickersForceApplyBusEvent& event);
    void CloseDialog();

    Promise<> CompleteStickerAsync();
    Promise<> ScrollAsync(std::string id) { return _targetScroll->ScrollToTargetAsync(std::move(id)); }
    Promise<> ScrollAndFovAsync() { return _targetScroll->ScrollAndFovAsync(); }
    Promise<> Restore() { return _targetScroll->RestoreAsync(); }
    Promise<> RestoreDelayed(float seconds);

    Ref<Button> _buttonOpen, _buttonClose;
    Ref<BoolAnimator> _windowAnimator, _buttonAnimator;
    Ref<TriggerAnimator> _completeAnimator;
    Ref<StickerTargetScroll> _targetScroll;
    Ref<UIStickerRewardView> _stickerRewardView;
    Ref<StickerRewardNotificationView> _notificationView;
    Ref<StickerDragDropReceivers> _dragDropReceivers;
    Inject<EventBus> _eventBus;
    std::vector<std::string> _rewardStickers;
    bool _isCompleting = false;

    BOOST_DESCRIBE_CLASS(StickerRewardController, (Component), (), (),
                         (_buttonOpen, _buttonClose, _windowAnimator, _buttonAnimator, _completeAnimator, _targetScroll,
                          _stickerRewardView, _notificationView, _dragDropReceivers, _eventBus))
};

} // namespace Ruridid
