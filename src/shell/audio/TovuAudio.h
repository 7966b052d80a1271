#pragma once

#include "shell/audio/AudioPlayer.h"

namespace Ruridid {

/// Plays sounds. A `Ref<AudioConfig>` may be passed for an AudioInfo; with no clip nothing plays and nothing waits.
class ITovuAudio {
public:
    virtual ~ITovuAudio() = default;

    virtual void Play(const AudioInfo& audioInfo) = 0;
    /// Completes once the sound has ended or been stopped. Terminating it stops the sound.
    virtual Promise<> PlayAsync(const AudioInfo& audioInfo) = 0;
    /// Stops every sound of that clip, whatever its group.
    virtual void Stop(const AudioInfo& audioInfo) = 0;
};

/// The app's one audio service, through which every voice, effect and click is played on pooled sources. It outlives
/// scenes, and is cleared at each switch. Once it has been destroyed it plays nothing.
class TovuAudio : public Component, public ITovuAudio {
public:
    void Play(const AudioInfo& audioInfo) override;
    Promise<> PlayAsync(const AudioInfo& audioInfo) override;
    void Stop(const AudioInfo& audioInfo) override;

    // These play a clip once at full volume.
    void PlayVoice(const std::shared_ptr<AudioClip>& clip) { PlayChannel(clip, _voice); }
    Promise<> PlayVoiceAsync(const std::shared_ptr<AudioClip>& clip) { return PlayAsync({clip, _voice}); }
    void PlayFx(const std::shared_ptr<AudioClip>& clip) { PlayChannel(clip, _fx); }
    void PlayUI(const std::shared_ptr<AudioClip>& clip) { PlayChannel(clip, _ui); }
    void PlayChannel(const std::shared_ptr<AudioClip>& clip, AudioGroup output);
    /// Plays a short voice, such as a word of praise, that a speaker's next line lets finish rather than cut it off.
    void PlayBriefVoice(const std::shared_ptr<AudioClip>& clip);
    /// True while the last brief voice is heard, or paused.
    bool IsBriefVoicePlaying() const { return _briefVoice && IsPlaying(_briefVoice); }

    /// Ends the group's sounds, and completes their promises, before it returns.
    void StopChannel(AudioGroup channel);
    void StopVoiceChannel() { StopChannel(_voice); }
    /// Only the latest pause can be resumed: sounds that an earlier one left paused are ended.
    void PauseChannel(AudioGroup channel);
    void PauseAll();
    void Resume();
    /// Ends every sound at once and releases the voice lock.
    void Clear();

    /// True from a sound's start until the update after its end, also while it is paused.
    bool IsPlaying(const std::shared_ptr<AudioClip>& clip) const;
    bool IsChannelBusy(AudioGroup output) const;
    bool IsVoiceChannelBusy() const { return IsChannelBusy(_voice); }
    /// Whether a sound of the voice group plays or is paused, whatever the lock.
    bool IsVoiceHeard() const { return HasPlayer() && _player->IsChannelBusy(_voice); }
    /// Until no voice is heard, or for at most a little longer than the longest line of the game's time; not while a
    /// dialog holds the voices. A line that the app starts by itself waits here, so that it does not cut off the one
    /// heard: only the child's tap may.
    Promise<> LetVoiceFinish() const;
    /// Makes the voice channel count as busy without playing anything.
    void SetVoiceChannelLocked(bool locked) { _isVoiceChannelLocked = locked; }

    /// Raised for every sound that starts. An exception from a handler is logged.
    Event<const PlayAudioEventArgs&> playAudio;

private:
    void OnUpdate() override;
    void OnDestroy() override;

    bool CanPlay(const std::shared_ptr<AudioClip>& clip) const { return clip && !_isDestroyed; }
    bool HasPlayer() const { return _player && !_isDestroyed; }
    AudioPlayer& Player();

    AudioGroup _voice = AudioGroup::Voice;
    AudioGroup _fx = AudioGroup::Fx;
    AudioGroup _ui = AudioGroup::Ui;
    AudioGroup _defaultOutput = AudioGroup::Fx;
    Ref<AudioSource> _prototype;
    std::optional<AudioPlayer> _player;
    bool _isDestroyed = false;
    bool _isVoiceChannelLocked = false;
    std::shared_ptr<AudioClip> _briefVoice;

    BOOST_DESCRIBE_CLASS(TovuAudio, (Component), (), (), (_voice, _fx, _ui, _defaultOutput, _prototype))
};

namespace TovuAudioExtensions {

inline void Play(ITovuAudio& audio, const Ref<AudioConfig>& audioConfig) {
    if (audioConfig)
        audio.Play(audioConfig);
}

inline Promise<> PlayAsync(ITovuAudio& audio, const Ref<AudioConfig>& audioConfig) {
    return audioConfig ? audio.PlayAsync(audioConfig) : Promise<>();
}

inline void Stop(ITovuAudio& audio, const Ref<AudioConfig>& audioConfig) {
    if (audioConfig)
        audio.Stop(audioConfig);
}

} // namespace TovuAudioExtensions

} // namespace Ruridid
