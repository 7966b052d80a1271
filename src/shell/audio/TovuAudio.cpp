/*
 * Routes sounds to one AudioPlayer, which is built when the first sound is to be played. Calls
 * that start a sound go through CanPlay and Player(), which creates it; calls that stop, pause or
 * resume go through HasPlayer and do nothing until it exists. OnUpdate drives the player, and
 * OnDestroy turns both checks false for good.
 */
#include "shell/audio/TovuAudio.h"

#include "core/async/Timeline.h"
#include "engine/scene/App.h"

namespace Ruridid {

namespace {

/// A little longer than the longest line that a game says.
constexpr double kLongestLine = 7;

} // namespace

Promise<> TovuAudio::LetVoiceFinish() const {
    // A line stopped in this frame is still listed until the next update. Under a dialog that holds the voices its
    // question is heard, and a line started over it is not played anyway.
    const auto isWaiting = [this] { return IsVoiceHeard() && !_player->IsOneAtATimePaused(); };
    // The limit is fixed once: entered at time 10, the wait gives up at the first frame from 17
    // on, even if voices keep starting.
    for (const double limit = Time::Now() + kLongestLine; isWaiting() && Time::Now() < limit;)
        co_await Timeline::SkipFrame();
}

void TovuAudio::Play(const AudioInfo& audioInfo) {
    if (CanPlay(audioInfo.Clip()))
        Player().Play(audioInfo.Clip(), audioInfo);
}

Promise<> TovuAudio::PlayAsync(const AudioInfo& audioInfo) {
    return CanPlay(audioInfo.Clip()) ? Player().PlayAsync(audioInfo.Clip(), audioInfo) : Promise<>();
}

void TovuAudio::Stop(const AudioInfo& audioInfo) {
    if (HasPlayer())
        _player->Stop(audioInfo.Clip());
}

void TovuAudio::PlayChannel(const std::shared_ptr<AudioClip>& clip, AudioGroup output) {
    if (CanPlay(clip))
        Player().Play(clip, clip, output);
}

void TovuAudio::PlayBriefVoice(const std::shared_ptr<AudioClip>& clip) {
    if (!CanPlay(clip))
        return;
    PlayVoice(clip);
    // Only the clip is remembered, so IsBriefVoicePlaying asks about that clip, not about this one
    // play of it.
    _briefVoice = clip;
}

void TovuAudio::StopChannel(AudioGroup channel) {
    if (HasPlayer())
        _player->StopChannel(channel);
}

void TovuAudio::PauseChannel(AudioGroup channel) {
    if (HasPlayer())
        _player->PauseChannel(channel);
}

void TovuAudio::PauseAll() {
    if (HasPlayer())
        _player->PauseAll();
}

void TovuAudio::Resume() {
    if (HasPlayer())
        _player->Resume();
}

void TovuAudio::Clear() {
    if (HasPlayer())
        _player->Clear();
    // Reset even without a player, since the lock can be set before any sound.
    _isVoiceChannelLocked = false;
    _briefVoice = nullptr;
}

bool TovuAudio::IsPlaying(const std::shared_ptr<AudioClip>& clip) const {
    return HasPlayer() && _player->IsPlaying(clip);
}

bool TovuAudio::IsChannelBusy(AudioGroup output) const {
    // The lock counts for the voice group alone and needs no player.
    return (output == _voice && _isVoiceChannelLocked) || (HasPlayer() && _player->IsChannelBusy(output));
}

void TovuAudio::OnUpdate() {
    if (HasPlayer())
        _player->Update();
}

void TovuAudio::OnDestroy() {
    // Must come before the flag: once it is set HasPlayer is false, and Clear would no longer
    // reach the player.
    Clear();
    _isDestroyed = true;
}

AudioPlayer& TovuAudio::Player() {
    if (!_player) {
        _player.emplace(AudioPool(Object(), _prototype), _defaultOutput);
        // Set up before any caller gets the player, so that the first sound already obeys the
        // voice rule and is reported.
        _player->SetOneAtATime(_voice);
        _player->playAudio += [this](const PlayAudioEventArgs& args) { playAudio(args); };
    }
    return *_player;
}

} // namespace Ruridid
