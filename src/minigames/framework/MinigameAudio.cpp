/*
 * Turns a game's events into sound. The components subscribe to the minigame bus in OnCreate;
 * effects and voices go through the shared TovuAudio, while music has an audio source of its own.
 * Praise and consolation both look at the voice channel before they speak.
 */
#include "minigames/framework/MinigameAudio.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/App.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

void MinigameMusic::OnCreate() {
    _audioSource = Object().GetOrAdd<AudioSource>();
    // Keeps the source silent until OnStart has given it a track.
    _audioSource->playOnEnable = false;
    _audioSource->loop = true;
}

void MinigameMusic::OnStart() {
    const Ref<AudioConfig> track = _config->DequeueTrack();
    if (!track)
        return;
    AudioInfo(track).SetupAudioSource(*_audioSource);
    // Set again after SetupAudioSource, so the music loops whatever the setup did to the source.
    _audioSource->loop = true;
    _audioSource->Play();
}

void MiniGameSounds::OnCreate() {
    _eventBus->Subscribe<SuccessArgs>(Bind(this, [this] { _tovuAudio->Play(_success); }));
    _eventBus->Subscribe<MistakeArgs>(Bind(this, [this] { _tovuAudio->Play(_mistake); }));
}

void MinigameSuccessAudio::OnCreate() {
    _audioQueue = RandomQueue(_successSounds);
    _eventBus->Subscribe<SuccessArgs>(Bind(this, &MinigameSuccessAudio::OnSuccess));
    _eventBus->Subscribe<CompleteMinigameArgs>(Bind(this, [this] { Say(SuccessAudioMode::CompleteGameEvent); }));
    _tovuAudio->playAudio += Bind(this, [this](const PlayAudioEventArgs& started) {
        // The clip comparison keeps praise from stopping itself when its own start is announced.
        if (started.output == AudioGroup::Voice && _saying && started.clip != _saying)
            _tovuAudio->Stop({std::exchange(_saying, nullptr), AudioGroup::Voice});
    });
}

void MinigameSuccessAudio::OnSuccess(const SuccessArgs& event) {
    // With a period of 2 the first answer raises the counter to 1 and returns; the second reaches
    // 2 and is praised. Answers that disallow praise are not counted.
    if (!event.allowGratters || ++_counter < _period)
        return;
    _counter = 0;
    Say(SuccessAudioMode::SuccessEvent);
}

void MinigameSuccessAudio::Say(SuccessAudioMode occasion) {
    // The mode is a set of bits: 2 praises answers, 4 the end, 6 both, and 0 matches neither.
    if (int(_mode) & int(occasion))
        RunPromise(Object(), Bind(this, &MinigameSuccessAudio::SayAsync));
}

Promise<> MinigameSuccessAudio::SayAsync() {
    const double limit = Time::Now() + _patience;
    while (_tovuAudio->IsVoiceChannelBusy()) {
        if (Time::Now() > limit)
            co_return;
        co_await Timeline::SkipFrame();
    }
    // _saying is assigned before the call, so the playAudio handler already knows this clip as its
    // own.
    _tovuAudio->PlayBriefVoice(_saying = _audioQueue.Dequeue());
}

void MinigameMistakeAudio::OnCreate() {
    _audioQueue = RandomQueue(_mistakeSounds);
    _eventBus->Subscribe<MistakeArgs>(
        Bind(this, [this] { RunPromise(Object(), Bind(this, &MinigameMistakeAudio::SayAsync)); }));
}

Promise<> MinigameMistakeAudio::SayAsync() {
    co_await Timeline::Delay(_delay);
    // Checked after the delay, so a voice that began meanwhile wins; unlike praise, this line is
    // dropped at once.
    if (_mistakeSounds.empty() || _tovuAudio->IsVoiceChannelBusy())
        co_return;
    _tovuAudio->PlayBriefVoice(_audioQueue.Dequeue());
}

} // namespace Ruridid
