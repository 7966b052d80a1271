/*
 * Runs each round as a word choice that repeats until the right bubble is eaten and, except after
 * the last round, an obstacle run. OnRunRound switches the chooser and the runner on and off in
 * turn and waits for each to finish. Speech and hints run beside it as separate promises, and
 * _hasInput tells the delayed lane hint whether the child has already steered.
 */
#include "minigames/dragreading/vedevavozo/VedevaVozoScenario.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "engine/base/Format.h"
#include "minigames/dragreading/vedevavozo/Bubbles.h"
#include "minigames/dragreading/vedevavozo/Runner.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Minigames::VedevaVozo {

namespace {

constexpr float kMistakePause = 2;
constexpr float kRunnerTaskDelay = 2;
constexpr float kLaneHintDelay = 1;

} // namespace

void VedevaVozoScenario::OnCreate() {
    _runnerInputController->lineInput += Bind(this, &VedevaVozoScenario::OnLineInput);
    // RunHintDelayed indexes this list by lane number without a check of its own, so a short list
    // has to fail here.
    if (_moveHintTargets.size() < 3)
        throw ContentError(Format("{0} needs a hint target for each of the three lanes", Describe()));
}

Promise<> VedevaVozoScenario::OnLoad() {
    co_await MinigameChooseCorrectScenario::OnLoad();
    // OnRunRound takes correctUnits.front() unchecked and relies on this test. The message counts
    // rounds from 1, so index 0 is reported as round 1.
    for (size_t i = 0; i < rounds.size(); ++i)
        if (rounds[i].correctUnits.empty() || rounds[i].incorrectUnits.size() < 2)
            throw ContentError(Format("round {0} has {1} right and {2} wrong words; a round needs 1 and 2", i + 1,
                                      rounds[i].correctUnits.size(), rounds[i].incorrectUnits.size()));
}

void VedevaVozoScenario::OnLineInput(int) {
    // The flag holds back a lane hint that is still waiting out its delay; the event stops one
    // that is already shown.
    _hasInput = true;
    eventBus->Send(StopHintArgs());
}

Promise<> VedevaVozoScenario::OnRunRound(ChooseCorrectRoundArgs roundArgs) {
    _chooserController->Object().SetActive(true);
    _runnerController->Object().SetActive(false);
    if (roundArgs.index == 0)
        _tovuAudio->PlayVoice(_chooserTask);

    IContentUnit* word = roundArgs.round.correctUnits.front();
    // A wrong bubble leads back to InitWords with the same round, so only a right one ends the
    // loop.
    while (true) {
        _chooserController->InitWords(roundArgs.round);
        co_await _chooserController->WaitAcceleration();
        co_await _chooserController->WaitWords();
        eventBus->Send(RunTouchHintArgs(*_chooserController->correctTarget(), 0));
        _helpController->SetVisible(true);
        _helpController->SetTask(word);
        // Not awaited, so a bubble can be chosen while the voice is still speaking. The cancel
        // after WaitChoose names the same method, which keeps Talk from coming after the choice.
        RunPromise(Object(), Bind(this, &VedevaVozoScenario::TalkAfterTheLineHeard));
        const Ref<BubbleWordController> chosen = co_await _chooserController->WaitChoose();
        CancelPromise(Object(), Bind(this, &VedevaVozoScenario::TalkAfterTheLineHeard));
        eventBus->Send(StopHintArgs());
        _helpController->SetVisible(false);
        co_await _chooserController->WaitEatBubble(chosen);
        if (chosen->IsCorrect()) {
            eventBus->Send(SuccessArgs());
            break;
        }
        eventBus->Send(MistakeArgs());
        co_await Timeline::Delay(kMistakePause);
    }

    if (roundArgs.index == 0)
        PlayAudioClipDelayed(kRunnerTaskDelay, _runnerTask);
    // With three rounds, indices 0 and 1 go on to the obstacle run and index 2 ends with the word.
    if (roundArgs.index != int(rounds.size()) - 1) {
        // Cleared before the hint is started, or steering in an earlier run would suppress the
        // hint in this one.
        _hasInput = false;
        _chooserController->Object().SetActive(false);
        _runnerController->Object().SetActive(true);
        _runnerController->Init();
        RunPromise(Object(), Bind(this, &VedevaVozoScenario::RunHintDelayed));
        co_await _runnerController->WaitRunner();
    }
}

Promise<> VedevaVozoScenario::TalkAfterTheLineHeard() {
    co_await _tovuAudio->LetVoiceFinish();
    _helpController->Talk();
}

Promise<> VedevaVozoScenario::RunHintDelayed() {
    co_await Timeline::Delay(kLaneHintDelay);
    if (!_hasInput)
        eventBus->Send(RunTouchHintArgs(*_moveHintTargets[size_t(_runnerController->GetFreeLineIndex())], 0));
}

void VedevaVozoScenario::PlayAudioClipDelayed(float delay, std::shared_ptr<AudioClip> audioClip) {
    RunPromise(Object(), Bind(this, &VedevaVozoScenario::PlayAudioClipDelayedAsync), delay, std::move(audioClip));
}

Promise<> VedevaVozoScenario::PlayAudioClipDelayedAsync(float delay, std::shared_ptr<AudioClip> audioClip) {
    co_await Timeline::Delay(delay);
    // The delay is a minimum: a voice still speaking when it ends puts the clip off further.
    co_await _tovuAudio->LetVoiceFinish();
    _tovuAudio->PlayVoice(audioClip);
}

} // namespace Ruridid::Minigames::VedevaVozo
