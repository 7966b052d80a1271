#pragma once

#include "engine/scene/Component.h"
#include "shell/audio/AudioConfig.h"

#include <deque>

namespace Ruridid {

/// The AudioSource on `object`, added if there is none, and set not to play by itself.
AudioSource& OwnAudioSource(SceneObject& object);

/// One sound on an audio source of its own, apart from the audio service: it ends with its object.
class TovuAudioSource : public Component {
public:
    Ref<AudioConfig> audioConfig;

    void Play();
    void Stop();
    /// Plays over itself, leaving the source's settings alone.
    void PlayOneShot();

private:
    void OnCreate() override;
    void OnStart() override;

    bool _playOnStart = false;
    Ref<AudioSource> _audioSource;

    BOOST_DESCRIBE_CLASS(TovuAudioSource, (Component), (audioConfig, Play, Stop, PlayOneShot), (), (_playOnStart))
};

/// Plays the TovuAudioSource beside it each time that its object is switched on.
class TovuAudioSourceTrigger : public Component {
    void Validate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool _stopOnDisable = false;

    BOOST_DESCRIBE_CLASS(TovuAudioSourceTrigger, (Component), (), (), (_stopOnDisable))
};

/// Plays its sounds one after another, round and round.
class TovuAudioPlaylist : public Component {
public:
    void Play();
    void Stop();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    std::vector<Ref<AudioConfig>> _audioConfigs;
    bool _playOnStart = false;
    bool _shuffle = false;
    Ref<AudioSource> _audioSource;
    std::deque<Ref<AudioConfig>> _playlist;

    BOOST_DESCRIBE_CLASS(TovuAudioPlaylist, (Component), (Play, Stop), (), (_audioConfigs, _playOnStart, _shuffle))
};

} // namespace Ruridid
