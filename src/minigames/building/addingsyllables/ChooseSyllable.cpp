/*
 * Asks one question at a time: which of the shown syllables was heard. RunScenario shows the
 * answers in a mixed order, says the task and waits on a promise, starting over after each mistake
 * until the right answer is tapped. A tap goes through Choicer::ButtonOnClick, which compares
 * texts, stores the verdict in the scenario's isCorrect and raises Click; the scenario's handler
 * then completes the promise. The task and the sounds around it use separate speakers, so a
 * verdict can be spoken while the task is silenced.
 */
#include "minigames/building/addingsyllables/ChooseSyllable.h"

#include "core/animation/BoolAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "data/content/ContentUnit.h"
#include "engine/animation/Animator.h"
#include "engine/base/Errors.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/App.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "minigames/framework/speaker/TaskSpeaker.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Minigames::AddingSyllables {

void DarkPlate::SetVisible(bool value) {
    _animator->SetValue(value);
}

void SoundButton::OnCreate() {
    _soundButton->click += Bind(this, &SoundButton::OnClick);
}

void SoundButton::SetSyllable(const Syllable& syllable) {
    _audio = syllable.GetAudioClip();
    _soundText->SetText(syllable.GetValue());
}

void SoundButton::SetVisible(bool value) {
    _animator->SetValue(value);
}

void SoundButton::OnClick() {
    RunPromise(Object(), Bind(this, &SoundButton::SayAudioAsync));
}

// Switched off while it speaks, so a second tap cannot start the voice again before it ends. A
// syllable without a clip leaves the button alone.
Promise<> SoundButton::SayAudioAsync() {
    if (!_audio)
        co_return;
    _soundButton->SetInteractable(false);
    co_await _tovuAudio->PlayVoiceAsync(_audio);
    _soundButton->SetInteractable(true);
}

void Choicer::OnCreate() {
    _button->click += Bind(this, &Choicer::ButtonOnClick);
}

void Choicer::SetSyllable(const Syllable& syllable) {
    _buttonSyllableText->SetText(syllable.GetValue());
}

void Choicer::SetVisible(bool value) {
    _animator->SetValue(value);
}

void Choicer::Blinking() {
    _animatorTriggers->SetTrigger(_blinkingTrigger);
}

void Choicer::Idle() {
    _animatorTriggers->SetTrigger(_idleTrigger);
}

void Choicer::Correct() {
    _animatorTriggers->SetTrigger(_correctTrigger);
}

void Choicer::AfterCorrect() {
    _animatorTriggers->SetTrigger(_afterCorrectTrigger);
}

void Choicer::ButtonOnClick() {
    // A tap while no pass waits, such as on the right answer as it hides or just before the task, would decide a
    // question that has not been asked.
    if (!_chooseSyllableScenario->IsWaiting())
        return;
    // Answers are judged by their text and not by syllable, so two answers spelled alike are both
    // right.
    const bool ok = _soundButtonText->GetText() == _buttonSyllableText->GetText();
    // The verdict is said now; the task and its syllable would talk over it.
    _chooseSyllableScenario->SilenceTask();
    _soundButton->SetVisible(true);
    _soundSpeaker->RunTask(ok ? _rightChoiceAudio : _wrongChoiceAudio, true);
    // Has to be stored before Click is raised: Click completes the promise, and RunScenario reads
    // isCorrect when it goes on.
    _chooseSyllableScenario->isCorrect = ok;
    Click(*this);
}

void ChooseSyllableScenario::OnCreate() {
    for (const Ref<Choicer>& choicer : _choicers)
        choicer->Click += Bind(this, &ChooseSyllableScenario::ChoicerButtonOnClick);
}

void ChooseSyllableScenario::SilenceTask() {
    // Cut off, the speaker would still finish the clip it is playing.
    _taskSpeaker->RunTask(nullptr, false);
    for (const auto& clip : {_taskAudio, _audio})
        _tovuAudio->Stop(AudioInfo(clip, AudioGroup::Voice));
}

// Hands the tapped answer to the pass that waits in RunScenario, which makes a new source for each
// pass.
void ChooseSyllableScenario::ChoicerButtonOnClick(Choicer& choicer) {
    SafeCompleteAndNull(_completionSource, Ref(&choicer));
}

// One index serves both lists, without a check: _currentSyllables must already hold an entry for
// this choicer.
void ChooseSyllableScenario::ShowSyllable(int index) {
    _choicers[size_t(index)]->SetSyllable(*_currentSyllables[size_t(index)]);
}

// Compares texts just as ButtonOnClick does, so the answers kept on screen are the ones that a tap
// would count as right.
bool ChooseSyllableScenario::ShowsNeeded(const Choicer& choicer) const {
    return choicer.buttonSyllableText().GetText() == _soundButtonText->GetText();
}

// The needed syllable must be among the answers that get shown, as the loop ends on a tap on its
// text; BuildStage2 puts it first. isCorrect must be false on entry, or no question is asked.
Promise<> ChooseSyllableScenario::RunScenario(std::vector<Syllable*> syllablesForStage, Syllable* neededSyllable) {
    const int count = ChoicersCount();
    _speakerImage->color.a = 1;
    // Made transparent and not emptied: the answers are still compared with this text, while the
    // child has to go by ear.
    _soundButtonText->color.a = 0;
    _currentSyllables.clear();
    for (int j = 0; j < count; ++j) {
        _currentSyllables.push_back(AtWrapped(syllablesForStage, j, "the syllables of a question"));
        ShowSyllable(j);
    }
    _soundButton->SetSyllable(*neededSyllable);
    _audio = neededSyllable->GetAudioClip();
    _soundButton->SetVisible(true);
    _soundButton->GetButton().SetInteractable(true);

    while (!isCorrect) {
        // Mixes the places anew on each pass, so after a mistake the right answer may stand
        // elsewhere. With three answers, place 0 swaps with one of 0 to 2, place 1 with 1 or 2,
        // and place 2 with itself. Later steps never touch an earlier place, so each can be shown
        // right after its swap.
        for (int index = 0; index < count; ++index) {
            std::swap(_currentSyllables[size_t(index)],
                      _currentSyllables[size_t(Random::Shared().Range(index, count))]);
            ShowSyllable(index);
        }
        // Made before the answers are switched on and before the pauses below. A tap during those
        // pauses is kept by the promise, and the await further down then goes on at once.
        const Promise<Ref<Choicer>> tapped = _completionSource.emplace().promise;
        _soundButton->GetButton().SetInteractable(true);
        for (const Ref<Choicer>& choicer : _choicers) {
            choicer->SetVisible(true);
            choicer->GetButton().SetInteractable(true);
        }
        _darkPlate->SetVisible(true);
        // The praise of the last answer is let finish first, so that the task still follows its sound.
        while (_tovuAudio->IsBriefVoicePlaying())
            co_await Timeline::SkipFrame();
        _soundSpeaker->RunTask(_showSound, true);
        _taskSpeaker->SetContentUnits({neededSyllable});
        co_await Timeline::Delay(_littleWaiting);
        // Answered already, in the pause: the verdict is being said.
        if (IsWaiting())
            _taskSpeaker->RunTask(_taskAudio, true);
        co_await tapped;

        // After a mistake all the answers blink with their buttons off, then hide, and the next
        // pass asks for the same syllable again. The sound button is off as well until that pass
        // switches it on.
        if (!isCorrect) {
            eventBus->Send(MistakeArgs());
            _soundButton->GetButton().SetInteractable(false);
            for (const Ref<Choicer>& choicer : _choicers) {
                choicer->Blinking();
                choicer->GetButton().SetInteractable(false);
            }
            co_await Timeline::Delay(_bigWaiting);
            for (const Ref<Choicer>& choicer : _choicers)
                choicer->Idle();
            co_await Timeline::Delay(_littleWaiting);
            for (const Ref<Choicer>& choicer : _choicers)
                choicer->SetVisible(false);
            _soundSpeaker->RunTask(_hideSound, true);
            co_await Timeline::Delay(_mediumWaiting);
            continue;
        }

        _soundButton->GetButton().SetInteractable(false);
        _soundButton->SetVisible(false);
        // Each answer with the needed text stays and plays its correct animation; the others hide
        // at once.
        for (const Ref<Choicer>& choicer : _choicers) {
            choicer->GetButton().SetInteractable(false);
            if (ShowsNeeded(*choicer))
                choicer->Correct();
            else
                choicer->SetVisible(false);
        }
        co_await Timeline::Delay(_littleWaiting);
        // The verdict is let finish before the syllable is said again; a speaker cut off by a skip may stay
        // talking, so the wait has an end.
        for (const double limit = Time::Now() + _mediumWaiting; _soundSpeaker->IsRunning() && Time::Now() < limit;)
            co_await Timeline::SkipFrame();
        _soundSpeaker->RunTask(_audio, true);
        co_await Timeline::Delay(_mediumWaiting);
        // A long syllable is named to its end before the answers go.
        co_await _soundSpeaker->WaitUntilSilent();
        _soundSpeaker->RunTask(_hideSound, true);
        co_await Timeline::Delay(_littleWaiting);
        // The answers that stayed are hidden now. The wrong ones were hidden above, and their
        // buttons remain off until the next question switches them on.
        for (const Ref<Choicer>& choicer : _choicers) {
            if (ShowsNeeded(*choicer)) {
                choicer->AfterCorrect();
                choicer->SetVisible(false);
                choicer->GetButton().SetInteractable(true);
            }
        }
    }
    _soundButton->GetButton().SetInteractable(false);
    // Cleared for the next question: left true, the next RunScenario would skip its loop and
    // report success without asking.
    isCorrect = false;
    eventBus->Send(SuccessArgs());
    co_await Timeline::Delay(_waitingForNextRound);
}

} // namespace Ruridid::Minigames::AddingSyllables
