/*
 * Plays a list of tracks in an endless coroutine that sets up one AudioSource again for each
 * track. PlayAsync polls the source once a yield until it falls silent, then moves on. Tracks that
 * fail to load are logged once and passed over for the rest of that run.
 */
#include "shell/audio/AddressableAudioPlaylist.h"

#include "core/async/PromiseExtension.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "shell/audio/TovuAudioSource.h"

namespace Ruridid {

namespace {

/// Throws ContentError for a track that is missing or broken.
AudioInfo LoadTrack(const std::string& address) {
    if (address.starts_with("config/"))
        return Configs::Load<AudioConfig>(address);
    return {Assets::Current().Load<AudioClip>(address), AudioGroup::None};
}

} // namespace

void AddressableAudioPlaylist::Play() {
    RunPromise(Object(), Bind(this, &AddressableAudioPlaylist::PlayAsync));
}

void AddressableAudioPlaylist::OnCreate() {
    _audioSource = OwnAudioSource(Object());
}

Promise<> AddressableAudioPlaylist::PlayAsync() {
    std::set<std::string> missing;
    // Three tracks give 0, 1, 2, 0. An empty list stays at 0, which the bounds check below
    // rejects.
    for (size_t index = 0;; index = index + 1 < _audioConfigs.size() ? index + 1 : 0) {
        if (index < _audioConfigs.size() && !missing.contains(_audioConfigs[index])) {
            try {
                LoadTrack(_audioConfigs[index]).SetupAudioSource(*_audioSource);
                // A configuration may ask for looping, which would keep the wait below from
                // ending.
                _audioSource->loop = false;
                _audioSource->Play();
            } catch (const ContentError& error) {
                missing.insert(_audioConfigs[index]);
                Log::Error("{0} skips a track: {1}", Describe(), error.what());
            }
        }
        while (_audioSource->IsPlaying())
            co_await Promise<>::Yield();
        _audioSource->clip.reset();
        // Without this yield, a list with nothing playable would spin here and never give control
        // back.
        co_await Promise<>::Yield();
    }
}

} // namespace Ruridid
