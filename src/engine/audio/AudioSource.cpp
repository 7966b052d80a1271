/*
 * Passes a source's calls on to the current AudioMixer, which holds the playing state and answers
 * the questions about it. Disabling the source stops its one-shots as well as its clip.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"

namespace Ruridid {

void AudioSource::Play() {
    if (CanSound())
        AudioMixer::Current().Play(*this);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float shotVolume) {
    if (shot && CanSound())
        AudioMixer::Current().Start(*this, std::move(shot), shotVolume);
}

void AudioSource::Pause() {
    AudioMixer::Current().Pause(*this);
}

void AudioSource::Stop() {
    AudioMixer::Current().Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return AudioMixer::Current().Has(*this, false);
}

bool AudioSource::IsPaused() const {
    // One-shots count here and in IsPlaying, so both are true when a shot is played while the clip
    // is paused.
    return AudioMixer::Current().Has(*this, true);
}

float AudioSource::Position() const {
    return AudioMixer::Current().PositionOf(*this);
}

void AudioSource::OnEnable() {
    if (playOnEnable)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void RegisterAudio(Registry& registry) {
    registry.Add<AudioSource>();
}

} // namespace Ruridid
