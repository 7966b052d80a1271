/*
 * Leads the child to one button. Touch starts the spoken phrase, darkens the screen, then either
 * presses the button itself or shows the finger until a click comes, and clears up afterwards. The
 * derived steps differ in where the button comes from: scene fields, or the first reward card.
 */
#include "map/tutorial/TutorialClicks.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "core/async/UiAwaiting.h"
#include "engine/base/Errors.h"
#include "engine/ui/Image.h"
#include "map/rewards/RewardUIController.h"
#include "map/rewards/RewardsUIController.h"
#include "minigames/framework/hints/TutorialBlackout.h"
#include "minigames/framework/hints/TutorialFinger.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

Promise<> TutorialClick::Touch(std::vector<Ref<Image>> focusTargets, Ref<Button> button, Ref<UiRect> anchor,
                               float rotation) {
    // Not awaited, so the phrase repeats alongside the steps below.
    RunPromise(Object(), Bind(this, &TutorialClick::RepeatPhrase));
    co_await _tutorialBlackout->ShowAsync(std::move(focusTargets), button);
    if (_autoClick) {
        co_await _tutorialFinger->TouchAsync(anchor, rotation);
        co_await SubmitClickAsync(button);
    } else {
        _tutorialFinger->RunTouchCycle(anchor, rotation);
        _tutorialBlackout->SetInteractions(true);
        co_await WaitClickAsync(button);
        _tutorialBlackout->SetInteractions(false);
        _tutorialFinger->StopTouchCycle();
    }
    clicked();
    // While a phrase is set the loop has no end of its own, so it is cancelled with the same
    // binding that started it.
    CancelPromise(Object(), Bind(this, &TutorialClick::RepeatPhrase));
    co_await _tutorialBlackout->HideAsync();
}

Promise<> TutorialClick::WaitClickAsync(Ref<Button> button) {
    _awaitedButton = button;
    // The qualification picks the free function; the bare name would find this method and recurse.
    co_await Ruridid::WaitClickAsync(button);
    _awaitedButton = nullptr;
}

Promise<> TutorialClick::SubmitClickAsync(Ref<Button> button) {
    // Imitates a real press: down, a hold of 0.2 s by default, up, then the submit that follows.
    Input::Send(PointerMessage::Down, button->Object());
    co_await Timeline::Delay(_clickDelay);
    Input::Send(PointerMessage::Up, button->Object());
    Input::Send(PointerMessage::Submit, button->Object());
}

Promise<> TutorialClick::RepeatPhrase() {
    // Without a phrase the loop ends at once. The pause counts from the completion of PlayAsync,
    // not from its start.
    while (_phrase) {
        _tovuAudio->StopVoiceChannel();
        co_await _tovuAudio->PlayAsync(_phrase);
        co_await Timeline::Delay(_phrasePause);
    }
}

Promise<> TutorialFirstRewardClick::TouchAsync() {
    // Looked up on each call, because the cards do not exist when the scene is set up.
    const RewardUIController* card = _rewardsUIController->GetFirstReward();
    if (!card)
        throw InvalidOperationError("The rewards panel has no cards");
    co_await Touch({card->GetMask()}, card->GetButton(), card->GetRect(), 0);
}

// A new step needs its own type, a field and a binding here.
void TutorialClicksInstaller::InstallBindings(Container& container) {
    container.BindInstance(*_lessonsClick);
    container.BindInstance(*_firstLessonClick);
    container.BindInstance(*_rewardsClick);
    container.BindInstance(*_firstRewardClick);
    container.BindInstance(*_wardrobeClick);
}

} // namespace Ruridid
