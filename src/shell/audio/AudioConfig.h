#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Config.h"

namespace Ruridid {

class AudioSource;

/// One sound with its settings. A `Ref<AudioConfig>` field is written in a scene as just the clip's address
/// (`_start: sfx/pop`) or in full (`_start: {clip: sfx/pop, volume: 0.5}`).
class AudioConfig : public Config {
public:
    std::shared_ptr<AudioClip> clip;
    /// From 0 to 2; only a one-shot can be louder than 1.
    float volume = 1;
    /// Left out in data, it is the clip's usual group.
    AudioGroup output = AudioGroup::None;
    bool isLoop = false;

private:
    void OnLoaded() override;

    BOOST_DESCRIBE_CLASS(AudioConfig, (Config), (clip, volume, output, isLoop), (), ())
};

/// Settings for making sound configurations in bulk. Nothing reads them while the app runs.
class AudioCreationConfig : public Config {
public:
    std::string defaultName;
    AudioGroup output = AudioGroup::None;
    std::string postFix = " Config";
    float volume = 1;
    bool isLoop = false;
    bool ignoreFolder = false;

    BOOST_DESCRIBE_CLASS(AudioCreationConfig, (Config), (defaultName, output, postFix, volume, isLoop, ignoreFolder),
                         (), ())
};

/// What to play and how, as a plain value. A configuration converts to one; an empty reference gives one with no clip.
class AudioInfo {
public:
    AudioInfo() = default;
    AudioInfo(const AudioConfig& config);
    AudioInfo(const Ref<AudioConfig>& config);
    /// Once, at full volume.
    AudioInfo(std::shared_ptr<AudioClip> clip, AudioGroup output) : _clip(std::move(clip)), _output(output) {}

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    AudioGroup GetOutput(AudioGroup defaultOutput) const;
    bool IsEqual(const AudioInfo& other) const { return _output == other._output && _clip == other._clip; }

    /// Sets the source's volume, loop flag, clip and group.
    void SetupAudioSource(AudioSource& source, AudioGroup defaultOutput = AudioGroup::None) const;
    static void SetupAudioSource(AudioSource& source, std::shared_ptr<AudioClip> clip, AudioGroup output,
                                 AudioGroup defaultOutput);
    /// Plays the clip once over whatever the source is playing.
    void ApplyShot(AudioSource& source) const;

private:
    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    AudioGroup _output = AudioGroup::None;
    bool _isLoop = false;
};

} // namespace Ruridid
