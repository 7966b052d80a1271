#pragma once

#include "core/async/Promise.h"
#include "engine/audio/AudioSource.h"
#include "shell/audio/AudioConfig.h"

#include <queue>
#include <set>

namespace Ruridid {

/// What a sound is stopped and paused by: any object, compared by identity.
using AudioKey = std::shared_ptr<const void>;

struct PlayAudioEventArgs {
    AudioKey key;
    std::shared_ptr<AudioClip> clip;
    AudioGroup output = AudioGroup::None;
};

/// Audio sources for reuse. It grows to the most that were ever out at once.
class AudioPool {
public:
    /// New sources become children of `root`: copies of the prototype, or plain ones when there is none.
    AudioPool(SceneObject& root, Ref<AudioSource> prototype) : _root(root), _prototype(prototype) {}

    /// The source that has been idle longest, or a new one.
    AudioSource& Take();
    void Return(Ref<AudioSource> source) { _pool.push(source); }

private:
    Ref<SceneObject> _root;
    Ref<AudioSource> _prototype;
    std::queue<Ref<AudioSource>> _pool;
};

/// The list of sounds behind the audio service. A sound is listed from its start until an update finds it over, or
/// until its channel is stopped. A flow that resumes when its sound ends may call anything here.
class AudioPlayer {
public:
    AudioPlayer(AudioPool pool, AudioGroup defaultOutput) : _defaultOutput(defaultOutput), _pool(std::move(pool)) {}

    void Play(const AudioKey& key, const AudioInfo& info);
    void Play(const AudioKey& key, const std::shared_ptr<AudioClip>& clip, AudioGroup output);
    /// Completes when the sound is unlisted. Terminating it stops the sound.
    Promise<> PlayAsync(const AudioKey& key, const AudioInfo& info);

    void Update();
    /// The sounds stay listed until the next update.
    void Stop(const AudioKey& key);
    void StopChannel(AudioGroup channel);
    void Clear();

    /// Only the latest pause is remembered: the next update ends the sounds that an earlier one left paused.
    void PauseChannel(AudioGroup channel);
    void PauseAll();
    void Resume();

    bool IsPlaying(const AudioKey& key) const;
    bool IsChannelBusy(AudioGroup channel) const;

    /// Lets the channel be heard one sound at a time: a sound that starts on it ends the one heard there. While the
    /// channel is paused, a dialog has the word: what it says is left to end, and a sound that starts over it is not
    /// played.
    void SetOneAtATime(AudioGroup channel) { _oneAtATime = channel; }
    /// Whether the latest pause took in that channel: a sound started there now is not played.
    bool IsOneAtATimePaused() const { return _isOneAtATimePaused; }

    Event<const PlayAudioEventArgs&> playAudio;

private:
    struct AudioPair {
        uint64_t number = 0;
        AudioKey key;
        Ref<AudioSource> audioSource;
        std::optional<PromiseCompletionSource<>> completionSource;
        /// Subscribed to the promise only while the source is this sound's.
        Action stopOnTerminate;

        bool IsOn(AudioGroup channel) const { return audioSource && audioSource->output == channel; }
    };
    using Filter = std::function<bool(const AudioPair&)>;

    void Start(const AudioKey& key, const AudioInfo& info, AudioGroup reportedOutput,
               std::optional<PromiseCompletionSource<>> completionSource);
    void Report(const PlayAudioEventArgs& args) const;
    void EndWhere(const Filter& matches);
    void PauseWhere(const Filter& matches);

    AudioGroup _defaultOutput;
    AudioGroup _oneAtATime = AudioGroup::None;
    /// Whether the latest pause took in the one-at-a-time channel.
    bool _isOneAtATimePaused = false;
    AudioPool _pool;
    std::vector<AudioPair> _updateList;
    std::set<AudioKey> _pausedList;
    uint64_t _startedCount = 0;
};

} // namespace Ruridid
