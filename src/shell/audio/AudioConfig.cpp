/*
 * Validates a sound's settings on load and carries them as an AudioInfo value onto an audio
 * source. An output of None means undecided: loading fills it from the clip, and GetOutput falls
 * back to the caller's default.
 */
#include "shell/audio/AudioConfig.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Errors.h"

namespace Ruridid {

void AudioConfig::OnLoaded() {
    // Written as a negation so that NaN, which fails both comparisons, is rejected too.
    if (!(volume >= 0 && volume <= 2))
        throw ContentError("the volume must be between 0 and 2");
    if (clip && output == AudioGroup::None)
        output = clip->UsualGroup();
}

AudioInfo::AudioInfo(const AudioConfig& config)
    : _clip(config.clip), _volume(config.volume), _output(config.output), _isLoop(config.isLoop) {}

AudioInfo::AudioInfo(const Ref<AudioConfig>& config) : AudioInfo(config ? AudioInfo(*config) : AudioInfo()) {}

AudioGroup AudioInfo::GetOutput(AudioGroup defaultOutput) const {
    return _output == AudioGroup::None ? defaultOutput : _output;
}

void AudioInfo::SetupAudioSource(AudioSource& source, AudioGroup defaultOutput) const {
    source.volume = _volume;
    source.loop = _isLoop;
    source.clip = _clip;
    source.output = GetOutput(defaultOutput);
}

void AudioInfo::SetupAudioSource(AudioSource& source, std::shared_ptr<AudioClip> clip, AudioGroup output,
                                 AudioGroup defaultOutput) {
    AudioInfo(std::move(clip), output).SetupAudioSource(source, defaultOutput);
}

// Only the clip and volume are used; the loop flag and output of this info have no effect on a
// shot.
void AudioInfo::ApplyShot(AudioSource& source) const {
    source.PlayOneShot(_clip, _volume);
}

} // namespace Ruridid
