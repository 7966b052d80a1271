/*
 * Runs a visit to a book from the shelf as one chain of coroutines. OpenBookScenarioRunner picks a
 * runner by the book's type, the runner brings the book in and opens it, and its contents scenario
 * waits for a chapter before going on to a story or to the audio tracks. The book travels as a
 * pointer that is read again after suspensions, so it must outlive the whole run.
 */
#include "map/rewards/BookContentsScenarios.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "map/MapEvents.h"
#include "map/rewards/AudioBookPlayer.h"
#include "map/rewards/EarnedRewards.h"
#include "map/rewards/RewardBook.h"
#include "shell/events/EventBus.h"
#include "shell/scenes/ScenesSwitcher.h"

namespace Ruridid {

Promise<int> BookContentsScenario::WaitChooseChapter() {
    _closeButton->click += Bind(this, &BookContentsScenario::OnClose);
    _contentsViewController->clickChapter += Bind(this, &BookContentsScenario::OnChapter);
    // The source is made anew for each wait, so an earlier choice cannot answer this one. A
    // chapter gives its row's index and the close button gives -1, which the callers test as
    // negative.
    const int index = co_await _completionSource.emplace().promise;
    _closeButton->click -= Bind(this, &BookContentsScenario::OnClose);
    _contentsViewController->clickChapter -= Bind(this, &BookContentsScenario::OnChapter);
    co_return index;
}

void BookContentsScenario::OnClose() {
    SafeCompleteAndNull(_completionSource, int(kClosed));
}

void BookContentsScenario::OnChapter(RewardBookContentsRowViewController& row) {
    SafeCompleteAndNull(_completionSource, row.GetIndex());
}

Promise<> StoryBookContentsScenario::RunScenario(const BookData* book) {
    const int index = co_await WaitChooseChapter();
    if (index < 0)
        co_return;
    const std::vector<std::string> storyIds = StoryIds(EarnedRewards(*book, *_rewardsOrder, *_userProgress));
    for (const std::string& id : storyIds)
        if (!id.empty())
            _userProgress->Unpack(id);
    // Sent after the unpacking, so that listeners which count rewards again read the new state.
    _eventBus->Send(RefreshUIRewardBusEvent());
    _scenesSwitcher->LoadStory(book->sceneName, RunStoryArgs(storyIds, index, book->id));
}

Promise<> AudioBookContentsScenario::RunScenario(const BookData* book) {
    const int index = co_await WaitChooseChapter();
    if (index < 0)
        co_return;
    _readingViewController->SetView(*At(book->GetRewards(), index, "the book's tracks"));
    _bookOpenedAnimator->TurnLeft();
    co_await _bookOpenedAnimator->SetReadingMode();

    const std::vector<const RewardData*> tracks = EarnedRewards(*book, *_rewardsOrder, *_userProgress);
    // The list keeps a null in the place of an unearned track, so the index chosen on the contents
    // page still fits. A null here unpacks nothing, and the audio scenario then ends at once
    // because IsIndexValid refuses it.
    if (const RewardData* chosen = tracks[index])
        _userProgress->Unpack(chosen->id);
    _eventBus->Send(RefreshUIRewardBusEvent());
    co_await _audioBookScenario->RunScenario({tracks, index});
}

Promise<> BookContentsScenarioRunner::RunScenario(const BookData* book) {
    _closedBook->SetViewBook(*book);
    _contentsViewController->SetView(*book);
    _bookOpenedAnimator->SetContentsModeImmediately();
    // The same lock goes with true here and with false after the contents scenario, which pairs
    // the two notices.
    visibleChanged(*this, {_syncLock, true});
    co_await _bookAnimator->Show();
    co_await Timeline::Delay(_idleTimeout);
    co_await _bookAnimator->Open();

    OnOpened(*book);
    co_await _contentsScenario->RunScenario(book);
    OnClosing();

    visibleChanged(*this, {_syncLock, false});
    co_await _bookAnimator->Hide();
}

void AudioBookContentsScenarioRunner::OnOpened(const BookData& book) {
    _eventBus->Send(MainUIVisibleBusEvent{false});
    _eventBus->Send(OpenAudioBookBusEvent{book.id});
}

// Mirrors OnOpened in reverse: the book's closing is announced before the interface returns.
void AudioBookContentsScenarioRunner::OnClosing() {
    _eventBus->Send(CloseAudioBookBusEvent());
    _eventBus->Send(MainUIVisibleBusEvent{true});
}

void OpenBookScenarioRunner::RunScenario(const BookData& book) {
    RunPromise(Object(), Bind(this, &OpenBookScenarioRunner::RunScenarioAsync), &book);
}

OpenBookScenarioRunnerBase* OpenBookScenarioRunner::ChooseScenarioRunner(const BookData& book) const {
    if (book.type == RewardType::AudioTrack)
        return _audioBooksRunner.Get();
    return book.type == RewardType::Story ? _storyBooksRunner.Get() : nullptr;
}

Promise<> OpenBookScenarioRunner::RunScenarioAsync(const BookData* book) {
    if (OpenBookScenarioRunnerBase* runner = ChooseScenarioRunner(*book))
        co_await runner->RunScenario(book);
}

} // namespace Ruridid
