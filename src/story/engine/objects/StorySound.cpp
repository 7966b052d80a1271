/*
 * Plays a scene's sounds through the audio service, and shows or hides the skip button and the
 * speech bubble through their animators.
 */
#include "story/engine/objects/StorySound.h"

#include "core/animation/BoolAnimator.h"
#include "core/async/PromiseExtension.h"
#include "engine/ui/Button.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Story {

void StorySoundTrigger::Play() {
    TovuAudioExtensions::Play(*_audio, _sound);
}

Promise<> StorySoundTrigger::PlayAsync() {
    return TovuAudioExtensions::PlayAsync(*_audio, _sound);
}

// Does nothing without an audio service, so OnDisable may call it whether or not one was injected.
void StorySoundTrigger::Stop() {
    if (_audio)
        TovuAudioExtensions::Stop(*_audio, _sound);
}

Promise<> StorySoundTrigger::PlayAndDisable() {
    co_await PlayAsync();
    SetEnabled(false);
}

void StorySoundTrigger::OnEnable() {
    RunPromise(Object(), Bind(this, &StorySoundTrigger::PlayAndDisable));
}

void StorySkipButton::Activate(const Action& cancel) {
    _visibleAnimator->SetValue(true);
    _skipButton->click += cancel;
}

// Pass the same action that Activate was given, or that one stays subscribed to the click.
void StorySkipButton::Deactivate(const Action& cancel) {
    _visibleAnimator->SetValue(false);
    _skipButton->click -= cancel;
}

void StoryVoiceBubble::SetVisible(bool value) {
    _animator->SetValue(value);
}

} // namespace Ruridid::Story
