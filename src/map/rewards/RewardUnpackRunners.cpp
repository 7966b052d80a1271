/*
 * Plays the unpacking of an earned reward, then leads on to what it holds. Both book runners go
 * through UnpackAsync, which stores the unpacked state before the book opens; after that the story
 * runner loads a scene, while the audio runner reads in place and puts the book away itself. The
 * sticker runner asks its dialog first and saves the answer before it loads the album.
 */
#include "map/rewards/RewardUnpackRunners.h"

#include "core/animation/BoolAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "data/catalogue/StickerBookRun.h"
#include "map/MapEvents.h"
#include "map/rewards/AudioBookPlayer.h"
#include "map/rewards/EarnedRewards.h"
#include "map/rewards/RewardBook.h"
#include "shell/events/EventBus.h"
#include "shell/scenes/ScenesSwitcher.h"

namespace Ruridid {

Promise<> RewardUnpackBookRunner::UnpackAsync(UserReward* userReward) {
    if (userReward->IsUnpacked()) {
        co_await _bookAnimator->Show();
        co_await Timeline::Delay(_idleTimeout);
    } else {
        // The state changes and is saved only once this animation has finished, so the reward
        // still counts as wrapped while it plays.
        co_await _bookAnimator->Unpack();
        userReward->Unpack();
        _userProgress->Save();
    }
}

Promise<bool> RewardUnpackStoryRunner::Run(RunRewardArgs e) {
    const BookData& book = *e.reward->book;
    _closedBookView->SetViewReward(*e.reward);
    _contentsViewController->SetView(book);
    SetVisible(true);
    co_await UnpackAsync(e.userReward);

    // Not awaited, so the wait before the blind effect runs alongside the opening of the book
    // instead of holding it up.
    RunPromise(*this, Bind(this, &RewardUnpackStoryRunner::BlindAsync));
    _bookOpenedAnimator->SetReadingModeImmediately();
    co_await _bookAnimator->Open();
    co_await Timeline::Delay(_openedTimeout);
    SetVisible(false);

    const std::vector<std::string> storyIds = StoryIds(EarnedRewards(book, *_rewardsOrder, *_userProgress));
    _scenesSwitcher->LoadStory(book.sceneName, RunStoryArgs(storyIds, book.GetIndex(e.reward->id), ""));
    co_return true;
}

Promise<> RewardUnpackStoryRunner::BlindAsync() {
    co_await Timeline::Delay(_blindFxTimeout);
    _blindFx->SetValue(true);
}

Promise<bool> RewardUnpackAudioTrackRunner::Run(RunRewardArgs e) {
    const BookData& book = *e.reward->book;
    _closedBookView->SetViewBook(book);
    _readingViewController->SetView(*e.reward);
    _bookOpenedAnimator->SetReadingModeImmediately();
    SetVisible(true);
    co_await UnpackAsync(e.userReward);
    co_await _bookAnimator->Open();

    // The main UI stays hidden for as long as the reading lasts; awaiting the scenario keeps the
    // two closing events behind its end.
    _eventBus->Send(MainUIVisibleBusEvent{false});
    _eventBus->Send(OpenAudioBookBusEvent{book.id});
    co_await _audioBookScenario->RunScenario(
        {EarnedRewards(book, *_rewardsOrder, *_userProgress), book.GetIndex(e.reward->id)});
    _eventBus->Send(CloseAudioBookBusEvent());
    _eventBus->Send(MainUIVisibleBusEvent{true});

    SetVisible(false);
    co_await _bookAnimator->Hide();
    co_return true;
}

// Gives true only when the sticker was unpacked and the dialog was then closed; it is false both
// when nothing was unpacked and when the album is loaded.
Promise<bool> RewardUnpackStickerRunner::Run(RunRewardArgs e) {
    if (e.userReward->GetStatus() != UserRewardStatus::Completed) {
        const UnpackStickerResult result = co_await RunDialog(e);
        if (result == UnpackStickerResult::None)
            co_return false;
        // A sticker that RunDialog finds already unpacked passes through here too, and is saved
        // and announced again on its way to the album.
        e.userReward->Unpack();
        _userProgress->Save();
        if (_eventBus)
            _eventBus->Send(RefreshUIRewardBusEvent());
        if (result == UnpackStickerResult::UnpackAndCancel)
            co_return true;
    }
    OpenAlbum(*e.reward);
    co_return false;
}

Promise<UnpackStickerResult> RewardUnpackStickerRunner::RunDialog(RunRewardArgs e) {
    if (e.userReward->IsUnpacked())
        co_return UnpackStickerResult::UnpackAndComplete;
    co_return co_await _dialog->ShowDialog(e);
}

void RewardUnpackStickerRunner::OpenAlbum(const RewardData& sticker) {
    _scenesSwitcher->LoadStickers(sticker.book->sceneName,
                                  MakeStickerBookRunArgs(sticker.id, sticker.book->id, *_rewardsOrder, *_userProgress));
}

} // namespace Ruridid
