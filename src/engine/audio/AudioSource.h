#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Ruridid {

/// Plays a clip, and any number of one-shots over it. Volume, loop and output may change while it plays. It is silent
/// while disabled or inactive, and the time scale does not affect it.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    /// Held between 0 and 1 when it is used.
    float volume = 1;
    bool loop = false;
    /// None is the clip's usual group, or else Sound.
    AudioGroup output = AudioGroup::None;
    bool playOnEnable = false;

    /// Starts the clip from its beginning, or goes on with it after Pause.
    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> shot, float shotVolume = 1);
    void Pause();
    /// Ends the one-shots too.
    void Stop();

    /// Counts one-shots; false while paused.
    bool IsPlaying() const;
    bool IsPaused() const;
    /// How many seconds into its clip it is.
    float Position() const;

private:
    friend class AudioMixer;

    void OnEnable() override;
    void OnDisable() override;
    bool CanSound() const { return IsEnabled() && Object().IsActiveInHierarchy(); }

    BOOST_DESCRIBE_CLASS(AudioSource, (Component), (clip, volume, loop, output, playOnEnable, Play, Stop), (), ())
};

void RegisterAudio(Registry& registry);

} // namespace Ruridid
