/*
 * Runs the list of current sounds on pooled audio sources. Start takes a source, sets it up, lists
 * it and plays it; Update, StopChannel and Clear all unlist through EndWhere, which gives the
 * source back and completes the promise. Pausing records keys in _pausedList, so that Update
 * doesn't mistake a silent paused source for a finished one.
 */
#include "shell/audio/AudioPlayer.h"

#include "engine/base/Log.h"

namespace Ruridid {

AudioSource& AudioPool::Take() {
    while (!_pool.empty()) {
        const Ref<AudioSource> source = _pool.front();
        _pool.pop();
        // EndWhere returns a sound's source even when the reference is empty, so empty ones are
        // dropped here.
        if (source)
            return *source;
    }
    return _prototype ? _prototype->Object().Instantiate(*_root).Get<AudioSource>()
                      : _root->AddChild("Source").Add<AudioSource>();
}

namespace {

/// A source with no output of its own is heard in its clip's usual group.
AudioGroup HeardIn(const AudioSource& source) {
    if (source.output != AudioGroup::None || !source.clip)
        return source.output;
    return source.clip->UsualGroup();
}

} // namespace

void AudioPlayer::Play(const AudioKey& key, const AudioInfo& info) {
    Start(key, info, info.GetOutput(_defaultOutput), std::nullopt);
}

// Listeners are told the output exactly as given, even None, while the overloads that take only an
// AudioInfo report it with the default filled in.
void AudioPlayer::Play(const AudioKey& key, const std::shared_ptr<AudioClip>& clip, AudioGroup output) {
    Start(key, {clip, output}, output, std::nullopt);
}

// EndWhere completes the promise, so for a refused sound it is already complete on return.
Promise<> AudioPlayer::PlayAsync(const AudioKey& key, const AudioInfo& info) {
    const PromiseCompletionSource<> completionSource;
    Start(key, info, info.GetOutput(_defaultOutput), completionSource);
    return completionSource.promise;
}

void AudioPlayer::Update() {
    EndWhere([this](const AudioPair& pair) {
        return !_pausedList.contains(pair.key) && !(pair.audioSource && pair.audioSource->IsPlaying());
    });
}

void AudioPlayer::Stop(const AudioKey& key) {
    for (const AudioPair& pair : _updateList)
        if (pair.key == key && pair.audioSource)
            pair.audioSource->Stop();
}

void AudioPlayer::StopChannel(AudioGroup channel) {
    EndWhere([channel](const AudioPair& pair) { return pair.IsOn(channel); });
}

void AudioPlayer::Clear() {
    EndWhere([](const AudioPair&) { return true; });
    _pausedList.clear();
    _isOneAtATimePaused = false;
}

void AudioPlayer::PauseChannel(AudioGroup channel) {
    PauseWhere([channel](const AudioPair& pair) { return pair.IsOn(channel); });
    _isOneAtATimePaused = channel == _oneAtATime;
}

void AudioPlayer::PauseAll() {
    PauseWhere([](const AudioPair& pair) { return bool(pair.audioSource); });
    _isOneAtATimePaused = true;
}

void AudioPlayer::Resume() {
    // The IsPaused check leaves alone a source that is listed as paused but no longer is.
    for (const AudioPair& pair : _updateList)
        if (_pausedList.contains(pair.key) && pair.audioSource && pair.audioSource->IsPaused())
            pair.audioSource->Play();
    _pausedList.clear();
    _isOneAtATimePaused = false;
}

// True for as long as the sound is listed, which includes paused sounds and those stopped since
// the last update.
bool AudioPlayer::IsPlaying(const AudioKey& key) const {
    return std::ranges::find(_updateList, key, &AudioPair::key) != _updateList.end();
}

bool AudioPlayer::IsChannelBusy(AudioGroup channel) const {
    return std::ranges::any_of(_updateList, [channel](const AudioPair& pair) { return pair.IsOn(channel); });
}

void AudioPlayer::Start(const AudioKey& key, const AudioInfo& info, AudioGroup reportedOutput,
                        std::optional<PromiseCompletionSource<>> completionSource) {
    AudioSource& source = _pool.Take();
    info.SetupAudioSource(source, _defaultOutput);
    bool isRefused = false;
    // Without the check for None, having no one-at-a-time channel would make sounds that are heard
    // in no group cut each other off.
    if (HeardIn(source) == _oneAtATime && _oneAtATime != AudioGroup::None)
        for (const AudioPair& pair : _updateList)
            if (pair.audioSource && HeardIn(*pair.audioSource) == _oneAtATime && !_pausedList.contains(pair.key) &&
                pair.audioSource->IsPlaying()) {
                // Say the channel is paused with sound A on it. B starts and plays, because A is
                // in _pausedList and is passed over. C then finds B playing and is refused, so B
                // is heard to its end.
                if (_isOneAtATimePaused)
                    isRefused = true;
                else
                    pair.audioSource->Stop();
            }
    const Action stopOnTerminate = Bind(&source, &AudioSource::Stop);
    if (completionSource)
        completionSource->TerminateEvent() += stopOnTerminate;
    source.Object().SetActive(true);
    // Listed before it plays and is reported, so that a listener calling back into the player
    // finds it.
    _updateList.push_back({++_startedCount, key, source, std::move(completionSource), stopOnTerminate});
    // A refused sound ends at once: no flow awaits it yet.
    if (isRefused) {
        // The number picks out this sound alone, where the key may be shared with others.
        EndWhere([number = _startedCount](const AudioPair& pair) { return pair.number == number; });
        return;
    }
    source.Play();
    Report({key, info.Clip(), reportedOutput});
}

// A listener's exception is logged here, so it can't reach the code that started the sound.
void AudioPlayer::Report(const PlayAudioEventArgs& args) const {
    try {
        playAudio(args);
    } catch (...) {
        Log::Exception("Reporting the start of a sound");
    }
}

// With sounds 1 to 3 listed, the bound starts at 4 and drops to 3 once sound 3 has ended. A sound
// started meanwhile gets number 4 and is out of reach, so the walk ends even if flows keep
// starting sounds.
void AudioPlayer::EndWhere(const Filter& matches) {
    // A resumed flow may change the list, so the walk goes by the sounds' numbers, from the newest to the oldest.
    for (uint64_t below = _startedCount + 1;;) {
        const auto found = std::find_if(_updateList.rbegin(), _updateList.rend(),
                                        [&](const AudioPair& pair) { return pair.number < below && matches(pair); });
        if (found == _updateList.rend())
            return;
        // A copy, since the erase destroys the listed one and the rest is still needed.
        const AudioPair pair = *found;
        below = pair.number;
        _updateList.erase(std::next(found).base());
        if (pair.audioSource)
            pair.audioSource->Object().SetActive(false);
        _pool.Return(pair.audioSource);
        if (pair.completionSource) {
            // The source is back in the pool and may soon play another sound, which a late
            // termination of this promise must not stop. SetResult comes last, when the list and
            // pool are already up to date for the flow it resumes.
            pair.completionSource->TerminateEvent() -= pair.stopOnTerminate;
            pair.completionSource->SetResult();
        }
    }
}

// The filter must reject sounds without a source, because Pause is called on it unchecked. Both
// callers' filters do.
void AudioPlayer::PauseWhere(const Filter& matches) {
    _pausedList.clear();
    for (const AudioPair& pair : _updateList) {
        if (matches(pair)) {
            pair.audioSource->Pause();
            _pausedList.insert(pair.key);
        }
    }
}

} // namespace Ruridid
