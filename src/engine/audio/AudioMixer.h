#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Event.h"

namespace Ruridid {

class AudioDevice;
class AudioSource;

/// A sound as it is being heard.
struct PlayingSound {
    std::string address;
    AudioGroup group = AudioGroup::None;
    /// After the source's volume and that of every group above it.
    float volume = 0;
    float position = 0;
    /// The clip's length.
    float seconds = 0;
};

/// Keeps the time of everything that plays and the levels of the groups. Progress follows the app's unscaled clock,
/// and a sound device, which only a real-time run opens, merely follows it: flows behave alike with and without one.
class AudioMixer : public Tracked {
public:
    /// This level and any below it are silence.
    static constexpr float kSilentDecibels = -80;

    AudioMixer();
    ~AudioMixer() override;

    static AudioMixer& Current();

    /// Sets a group's level in decibels by the name of its parameter, such as "MusicRootVolume" or "SoundRootVolume".
    /// An unknown name throws ArgumentError.
    void SetParameter(std::string_view name, float decibels);
    float GetParameter(std::string_view name) const;
    /// The factor that a group and those above it apply.
    float Gain(AudioGroup group) const;

    /// What plays and is not paused, oldest first.
    std::vector<PlayingSound> Playing() const;
    Event<const PlayingSound&> started;
    /// A sound that does not loop was stopped before its end, or its source went away; with where it had come to.
    Event<const PlayingSound&> stopped;

private:
    friend class AudioSource;

    struct Playback {
        Ref<AudioSource> source;
        std::shared_ptr<AudioClip> clip;
        /// Set for a one-shot.
        std::optional<float> shotVolume;
        uint64_t startFrame = 0;
        double position = 0;
        bool paused = false;
        uint64_t deviceSound = 0;
        /// Where it was heard when it started, for when its source has gone.
        AudioGroup group = AudioGroup::None;

        bool Loops() const;
    };

    void Play(AudioSource& source);
    void Start(AudioSource& source, std::shared_ptr<AudioClip> clip, std::optional<float> shotVolume);
    void Pause(const AudioSource& source);
    void Stop(const AudioSource& source);
    bool Has(const AudioSource& source, bool paused) const;
    float PositionOf(const AudioSource& source) const;

    void StopWhere(const std::function<bool(const Playback&)>& matches);
    PlayingSound Describe(const Playback& playback) const;
    void Advance();
    void SetAppPaused(bool paused);
    void DriveDevice();

    std::array<float, size_t(AudioGroup::Ui) + 1> _decibels{};
    std::vector<Playback> _playbacks;
    std::unique_ptr<AudioDevice> _device;
    bool _wantsDevice = false, _appPaused = false;
};

} // namespace Ruridid
