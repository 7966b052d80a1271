#pragma once

#include "engine/animation/Tween.h"
#include "map/rewards/RewardRunner.h"

namespace Ruridid {

class AudioConfig;
class BoolAnimator;
class TovuAudio;
class UiRect;
class UIUnpackDialogPreview;

/// How the unpack dialog ended: closed before the sticker was revealed, closed after it, or completed.
enum class UnpackStickerResult { None, UnpackAndCancel, UnpackAndComplete };

/// One of the packs to choose from. It is active once it has been opened.
class RewardUnpackStickerSlot : public Component {
public:
    void SetVisible(bool value);
    void SetActive(bool value);
    void SetVisibleImmediately(bool value);
    void SetActiveImmediately(bool value);
    void SetImage(const std::string& imageName);
    void ClearImage();
    /// Puts it back where the scene has it.
    void ResetAnchor();
    UiRect& GetRect() const;

    Event<RewardUnpackStickerSlot&> click;

private:
    void OnCreate() override;

    Ref<BoolAnimator> _activeAnimator, _visibleAnimator;
    Ref<Button> _button;
    Ref<UIUnpackDialogPreview> _streamingImage;
    Vec2 _originAnchor;

    BOOST_DESCRIBE_CLASS(RewardUnpackStickerSlot, (Component), (), (),
                         (_activeAnimator, _visibleAnimator, _button, _streamingImage))
};

/// The place that the chosen pack glides to.
class RewardUnpackStickerSlotCenter : public Component {
public:
    void Move(UiRect& slot);
    /// Ends a glide where it stands.
    void Stop() { _move.Kill(); }

private:
    float _delay = 0.5f;
    float _moveDuration = 0.2f;
    Tween _move;

    BOOST_DESCRIBE_CLASS(RewardUnpackStickerSlotCenter, (Component), (), (), (_delay, _moveDuration))
};

/// The button that takes the sticker to its album. Its object carries a BoolAnimator.
class RewardUnpackStickerCompleteButton : public Component {
public:
    void SetVisible(bool value);
    void SetVisibleImmediately(bool value);

    Event<RewardUnpackStickerCompleteButton&> click;

private:
    void OnCreate() override;

    Ref<Button> _button;

    BOOST_DESCRIBE_CLASS(RewardUnpackStickerCompleteButton, (Component), (), (), (_button))
};

/// Offers several packs that all hold the earned sticker, and opens the one that the child picks.
class RewardUnpackStickerDialog : public DialogBehaviour<UnpackStickerResult, RunRewardArgs> {
    void OnCreate() override;
    void OnShow() override;
    Promise<UnpackStickerResult> OnRun() override;
    void OnHide() override;

    void SlotOnClick(RewardUnpackStickerSlot& slot);
    void CompleteButtonOnClick() { Complete(UnpackStickerResult::UnpackAndComplete); }
    void CloseButtonOnCall();
    Promise<> ActivateSlotAsync(Ref<RewardUnpackStickerSlot> slot);
    void SubscribeSlots();
    void UnsubscribeSlots();
    /// Leaves nothing of this show to run into the next.
    void StopChoosing();

    Ref<BoolAnimator> _titleAnimator;
    std::vector<Ref<RewardUnpackStickerSlot>> _slots;
    Ref<RewardUnpackStickerSlotCenter> _slotCenter;
    Ref<RewardUnpackStickerCompleteButton> _completeButton;
    Ref<Button> _closeButton;
    float _unpackDelay = 1;
    Ref<AudioConfig> _unpackSlot;
    Inject<TovuAudio> _tovuAudio;
    bool _isUnpacked = false;

    BOOST_DESCRIBE_CLASS(RewardUnpackStickerDialog, (DialogBehaviour), (), (),
                         (_titleAnimator, _slots, _slotCenter, _completeButton, _closeButton, _unpackDelay, _unpackSlot,
                          _tovuAudio))
};

/// Reveals any reward by its title and preview, through the TriggerAnimator on its object.
class RewardUnpackAnimator : public Component {
public:
    Promise<> RunAsync(RunRewardArgs e);

private:
    Ref<UIUnpackDialogPreview> _preview;
    Ref<Text> _title;

    BOOST_DESCRIBE_CLASS(RewardUnpackAnimator, (Component), (), (), (_preview, _title))
};

} // namespace Ruridid
