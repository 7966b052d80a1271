/*
 * Lets scene objects play sounds on their own AudioSource, which OnCreate fetches or adds. The
 * trigger starts the sound beside it when its object is switched on; the playlist fills a queue in
 * Play and starts its sounds one by one from OnUpdate.
 */
#include "shell/audio/TovuAudioSource.h"

#include "core/util/Collections.h"
#include "engine/audio/AudioSource.h"

namespace Ruridid {

AudioSource& OwnAudioSource(SceneObject& object) {
    AudioSource& source = object.GetOrAdd<AudioSource>();
    source.playOnEnable = false;
    return source;
}

void TovuAudioSource::Play() {
    if (!_audioSource)
        return;
    // Applied at each play, so a changed audioConfig is heard from the next Play on.
    AudioInfo(audioConfig).SetupAudioSource(*_audioSource);
    _audioSource->Play();
}

void TovuAudioSource::Stop() {
    if (_audioSource)
        _audioSource->Stop();
}

void TovuAudioSource::PlayOneShot() {
    if (_audioSource)
        AudioInfo(audioConfig).ApplyShot(*_audioSource);
}

void TovuAudioSource::OnCreate() {
    _audioSource = OwnAudioSource(Object());
}

void TovuAudioSource::OnStart() {
    if (_playOnStart)
        Play();
}

void TovuAudioSourceTrigger::Validate() {
    Object().Get<TovuAudioSource>();
}

void TovuAudioSourceTrigger::OnEnable() {
    Object().Get<TovuAudioSource>().Play();
}

void TovuAudioSourceTrigger::OnDisable() {
    if (auto* source = Object().Find<TovuAudioSource>(); source && _stopOnDisable)
        source->Stop();
}

void TovuAudioPlaylist::Play() {
    // Only fills the queue: a sound still running ends first, then OnUpdate starts the new round.
    _playlist.assign(_audioConfigs.begin(), _audioConfigs.end());
    if (_shuffle)
        Shuffle(_playlist);
}

void TovuAudioPlaylist::Stop() {
    if (_audioSource)
        _audioSource->Stop();
    // With sounds left in the queue, the next OnUpdate would find the source silent and start
    // another.
    _playlist.clear();
}

void TovuAudioPlaylist::OnCreate() {
    _audioSource = OwnAudioSource(Object());
}

void TovuAudioPlaylist::OnStart() {
    if (_playOnStart)
        Play();
}

void TovuAudioPlaylist::OnUpdate() {
    if (_playlist.empty() || _audioSource->IsPlaying())
        return;
    // The front moves to the back before it plays: A, B, C becomes B, C, A, and A is heard.
    _playlist.push_back(_playlist.front());
    _playlist.pop_front();
    AudioInfo(_playlist.back()).SetupAudioSource(*_audioSource);
    // Set after the config to have the last word: a looping sound would never let the queue move
    // on.
    _audioSource->loop = false;
    _audioSource->Play();
}

} // namespace Ruridid
