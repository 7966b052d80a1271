#pragma once

#include "map/rewards/RewardRunner.h"
#include "map/rewards/RewardUnpackStickerDialog.h"

namespace Ruridid {

class AudioBookScenario;
class BookOpenedAnimator;
class RewardBookAnimator;
class RewardClosedBookView;
class RewardOpenBookContentsViewController;
class RewardOpenBookReadingViewController;
class RewardsOrder;
class ScenesSwitcher;

/// What the runners of the rewards that come as a book share.
class RewardUnpackBookRunner : public RewardRunner, public IDialogVisibleEvent {
protected:
    explicit RewardUnpackBookRunner(float idleTimeout) : _idleTimeout(idleTimeout) {}

    void SetVisible(bool value) { visibleChanged(*this, {_syncLock, value}); }
    /// Brings in the closed book: out of its wrapping the first time, which is stored, and plainly after that.
    Promise<> UnpackAsync(UserReward* userReward);

    Ref<RewardBookAnimator> _bookAnimator;
    Ref<RewardClosedBookView> _closedBookView;
    Ref<BookOpenedAnimator> _bookOpenedAnimator;
    Inject<UserProgressConfig> _userProgress;
    Inject<RewardsOrder> _rewardsOrder;

private:
    float _idleTimeout;
    uint64_t _syncLock = DialogsVisibleEventArgs::NewSyncLock();

    BOOST_DESCRIBE_CLASS(RewardUnpackBookRunner, (Component), (),
                         (_bookAnimator, _closedBookView, _bookOpenedAnimator, _userProgress, _rewardsOrder),
                         (_idleTimeout))
};

/// Opens a chapter's book, and goes to the story's scene at that chapter.
class RewardUnpackStoryRunner : public RewardUnpackBookRunner {
public:
    RewardUnpackStoryRunner() : RewardUnpackBookRunner(1) {}

    Promise<bool> Run(RunRewardArgs e) override;

private:
    Promise<> BlindAsync();

    Ref<RewardOpenBookContentsViewController> _contentsViewController;
    Ref<BoolAnimator> _blindFx;
    float _blindFxTimeout = 0.5f;
    float _openedTimeout = 1;
    Inject<ScenesSwitcher> _scenesSwitcher;

    BOOST_DESCRIBE_CLASS(RewardUnpackStoryRunner, (RewardUnpackBookRunner), (), (),
                         (_contentsViewController, _blindFx, _blindFxTimeout, _openedTimeout, _scenesSwitcher))
};

/// Opens a track's book, and reads aloud from that track on.
class RewardUnpackAudioTrackRunner : public RewardUnpackBookRunner {
public:
    RewardUnpackAudioTrackRunner() : RewardUnpackBookRunner(0.2f) {}

    Promise<bool> Run(RunRewardArgs e) override;

private:
    Ref<RewardOpenBookReadingViewController> _readingViewController;
    Ref<AudioBookScenario> _audioBookScenario;
    Inject<EventBus> _eventBus;

    BOOST_DESCRIBE_CLASS(RewardUnpackAudioTrackRunner, (RewardUnpackBookRunner), (), (),
                         (_readingViewController, _audioBookScenario, _eventBus))
};

/// Lets the child unpack a sticker, and goes to its album.
class RewardUnpackStickerRunner : public RewardRunner {
public:
    Promise<bool> Run(RunRewardArgs e) override;
    /// A sticker that is already unpacked gives UnpackAndComplete without a dialog.
    Promise<UnpackStickerResult> RunDialog(RunRewardArgs e);

private:
    void OpenAlbum(const RewardData& sticker);

    Ref<RewardUnpackStickerDialog> _dialog;
    Inject<RewardsOrder> _rewardsOrder;
    Inject<UserProgressConfig> _userProgress;
    Inject<ScenesSwitcher> _scenesSwitcher;
    /// Told that a sticker was unpacked, so that the albums page counts it at once.
    Inject<EventBus> _eventBus{Need::Optional};

    BOOST_DESCRIBE_CLASS(RewardUnpackStickerRunner, (Component), (), (),
                         (_dialog, _rewardsOrder, _userProgress, _scenesSwitcher, _eventBus))
};

} // namespace Ruridid
