/*
 * Plays the chapters of a book one after another and turns the pages between them. The controller
 * creates a chapter, shows its page with a sound and awaits the player, whose result decides where
 * to go next. The page buttons do not move the book themselves: they record a result and cancel
 * the running chapter's token. Leaving goes through the exit, which needs its arguments first, as
 * they choose the map to return to. The installers bind the scene's pieces for the others.
 */
#include "story/engine/chapter/StoryBook.h"

#include "core/async/Timeline.h"
#include "core/async/UiAwaiting.h"
#include "data/catalogue/RewardsOrder.h"
#include "data/user/UserProgress.h"
#include "engine/animation/Animator.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "minigames/framework/dialogs/LeaveGameButton.h"
#include "shell/GameMapNavigationBuilder.h"
#include "shell/dialogs/OkCancelAudioDialog.h"
#include "shell/scenes/ScenesSwitcher.h"
#include "story/engine/chapter/StoryScenario.h"
#include "story/engine/objects/StoryAnimator.h"
#include "story/engine/objects/StoryHero.h"
#include "story/engine/objects/StoryObjects.h"
#include "story/engine/objects/StorySound.h"

namespace Ruridid::Story {

void StoryCanvas::SetVisible(bool value) {
    _canvas->SetEnabled(value);
}

Promise<StoryBookPlayerResult> StoryBookPlayer::Play(Ref<StoryScenario> story, bool allowNext, bool allowPrev) {
    // Complete is the answer unless a button overwrites it while the chapter runs. The token is
    // renewed as well, since one cancelled by the previous page turn must not reach this chapter.
    _result = StoryBookPlayerResult::Complete;
    _token = PromiseCancellationToken();
    _nextButton->SetInteractable(allowNext);
    _prevButton->SetInteractable(allowPrev);
    _playing = true;
    _nextButton->click += Bind(this, &StoryBookPlayer::NextButtonOnClick);
    _prevButton->click += Bind(this, &StoryBookPlayer::PrevButtonOnClick);
    Promise<> chapter = story->PlayScenarioAsync();
    chapter.WithToken(_token);
    // Whichever way the chapter ends, the buttons are let go; also if it fails.
    chapter.WithTerminate(Bind(this, &StoryBookPlayer::Disarm));
    try {
        co_await chapter;
    } catch (...) {
        Disarm();
        throw;
    }
    Disarm();
    co_return _result;
}

// Can run twice for one chapter, from the terminate handler and again after the await, so each
// step here has to bear being repeated.
void StoryBookPlayer::Disarm() {
    _playing = false;
    _nextButton->SetInteractable(false);
    _prevButton->SetInteractable(false);
    _nextButton->click -= Bind(this, &StoryBookPlayer::NextButtonOnClick);
    _prevButton->click -= Bind(this, &StoryBookPlayer::PrevButtonOnClick);
}

bool StoryBookPlayer::AllowsNext() const {
    // Disarm turns both buttons off, so this is false between chapters too.
    return _nextButton->IsInteractable();
}

bool StoryBookPlayer::AllowsPrev() const {
    return _prevButton->IsInteractable();
}

void StoryBookPlayer::NextButtonOnClick() {
    _result = StoryBookPlayerResult::Next;
    _token.Cancel();
}

void StoryBookPlayer::PrevButtonOnClick() {
    _result = StoryBookPlayerResult::Prev;
    _token.Cancel();
}

void StoryBookAnimator::TurnLeft() {
    Object().Get<Animator>().SetTrigger(_turnLeftTrigger);
}

void StoryBookAnimator::TurnRight() {
    Object().Get<Animator>().SetTrigger(_turnRightTrigger);
}

void StoryBookExit::OnCreate() {
    _leaveGameButton->exit += Bind(this, &StoryBookExit::Exit);
}

void StoryBookExit::Exit() {
    // Listeners hear of the exit before the map is requested, so a running scenario can be stopped
    // first.
    exited();
    _scenesLoader->LoadGameMap(GetMapArgs());
}

RunGameMapArgs StoryBookExit::GetMapArgs() const {
    if (_sourceStoryBook.empty())
        return RunGameMapArgs(_rewardsStarsNavigationBuilder->Build(), "");
    return RunGameMapArgs(_rewardsStoryNavigationBuilder->Build(_sourceStoryBook), "");
}

bool StoryController::IsIndexValid(int index) const {
    // An empty id counts as no chapter and so ends the book on that side: with the ids "a", "" and
    // "c", the first chapter allows no next one and "c" is not reached from it.
    return index >= 0 && index < int(_chapters.size()) && !_chapters[size_t(index)].empty();
}

Promise<> StoryController::ShowPage() {
    co_await _storyAnimator->ShowAsync();
}

Promise<> StoryController::PlayPageSound() {
    co_await _pageSound->PlayAsync();
}

Promise<> StoryController::RunScenario(RunStoryArgs args) {
    _chapters = args.GetStoryIds();
    _index = args.GetIndex();
    co_await Timeline::Delay(_startTimeout);
    while (IsIndexValid(_index)) {
        // Both answers are fixed before the chapter plays. The first also decides below whether
        // its end turns the page or finishes the book.
        const bool allowNext = IsIndexValid(_index + 1);
        const bool allowPrev = IsIndexValid(_index - 1);
        // Factories and chapters are matched by index, so the scene's list must follow the order
        // of the ids.
        StoryScenarioAsyncFactory& factory = *At(_storyFactories, size_t(_index), "the story's chapter factories");
        if (auto* byAddress = dynamic_cast<StoryScenarioAddressFactory*>(&factory))
            byAddress->SetTemplate(_chapters[size_t(_index)]);
        const Ref<StoryScenario> story = co_await factory.CreateStoryScenario();
        if (!story)
            throw ContentError(Format("the chapter {0} has no story scenario on its root", _chapters[size_t(_index)]));
        _current = story;
        // The page and its sound start together, and both must be over before the chapter is
        // unpacked and played.
        co_await PromiseAll(Object(),
                            {Bind(this, &StoryController::ShowPage), Bind(this, &StoryController::PlayPageSound)});
        _userProgress->Unpack(_chapters[size_t(_index)]);
        const StoryBookPlayerResult result = co_await _player->Play(story, allowNext, allowPrev);
        if (result == StoryBookPlayerResult::Close)
            co_return;
        if (result == StoryBookPlayerResult::Prev) {
            _storyBookAnimator->TurnRight();
            co_await _storyAnimator->HideRight();
            --_index;
        } else if (allowNext) {
            // Reached by the Next button and by a chapter that ran to its end alike, so the book
            // goes on without a press.
            _storyBookAnimator->TurnLeft();
            co_await _storyAnimator->HideLeft();
            ++_index;
        } else {
            // The last chapter returns from here without the clean-up below, so its object is not
            // destroyed by this loop.
            co_await Timeline::Delay(_finishTimeout);
            co_return;
        }
        // Comes after the awaited hiding, so the chapter still exists while its page is turned
        // away.
        story->Object().Destroy();
        _current = nullptr;
        ResetScene();
    }
}

void StoryController::ResetScene() {
    // The scene's own pieces outlive the chapter that used them, so they are put back before the next one starts.
    _blackout->SetVisibleImmediately(false);
    _wizardEye->SetVisibleImmediately(false);
    for (StoryHero* hero : {_hero.Get(), _speaker.Get()}) {
        hero->ResetSorting();
        // The hiding is not awaited, so the next chapter can be created while a hero is still
        // leaving.
        if (hero->Visible())
            hero->HideAsync().Forget();
    }
    _heroEmotions->SetEmotion(StoryHeroEmotion::Neutral);
}

Promise<> StoryBookScenario::RunScenario() {
    co_await _storyController->RunScenario(Args());
}

Promise<> EmptyStoryScenario::RunScenario() {
    co_await WaitClickAsync(_button);
    const RunStoryArgs& args = Args();
    const int index = args.GetIndex();
    // The story id is asked for only once the index is known to be in range: three ids accept 0 to
    // 2.
    if (index < 0 || index >= int(args.GetStoryIds().size())) {
        Log::Warning("The story scene was opened with no chapter at {0}, so nothing is marked as read", index);
        co_return;
    }
    const RewardOrderData* entry = _rewardsOrder->FindReward(args.GetStoryId());
    if (!entry) {
        Log::Warning("The chapter {0} is no reward, so nothing is marked as read", args.GetStoryId());
        co_return;
    }
    // An entry is added when the user has none yet, so a first reading counts too. Saving comes
    // last to include the completion.
    _userProgress->GetUserData().GetOrAddReward(*entry).Complete();
    _userProgress->Save();
}

void StoryBookScenarioRunner::OnInit(const RunStoryArgs& args) {
    _storyBookExit->Init(args);
}

void StoryBookScenarioRunner::Exit() {
    _storyBookExit->Exit();
}

Promise<> StoryBookScenarioTestRunner::LoadAsync() {
    // The exit gets its arguments before the base starts loading, so it can already build the
    // map's arguments if used meanwhile.
    _exit->Init(TestConfig().Args());
    return Base::LoadAsync();
}

Promise<> StoryBookScenarioTestRunner::RunScenarioAsync() {
    co_await Base::RunScenarioAsync();
    // If the exit itself ended the scenario, the map has already been requested; calling it again
    // would request it twice.
    if (!_exited)
        _exit->Exit();
}

void StoryBookScenarioTestRunner::ExitOnExited() {
    // Set before the scenario is terminated, because RunScenarioAsync reads it once the scenario
    // is over.
    _exited = true;
    TerminateScenario();
}

void StoryBookScenarioTestRunner::OnCreate() {
    _exit->exited += Bind(this, &StoryBookScenarioTestRunner::ExitOnExited);
}

void StoryBookPlayerInstaller::InstallBindings(Container& container) {
    container.BindInstance(*_storyBookPlayer);
    container.BindInstance(*_storyCanvas);
}

void StoryUIDialogInstaller::InstallBindings(Container& container) {
    // Bound under a name, which tells this dialog apart from another of the same type.
    container.BindInstance(*_leaveGameDialog, "leaveGameDialog");
    // A scene without phrases, such as a tale's placeholder, has no skip button.
    if (_skipButton)
        container.BindInstance(*_skipButton);
}

void StoryInstaller::InstallBindings(Container& container) {
    container.BindInstance(*_wizardEyeFx);
    container.BindInstance(*_blackoutFx);
}

} // namespace Ruridid::Story
