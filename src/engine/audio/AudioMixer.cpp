/*
 * Keeps a list of playbacks and moves them along by the app's unscaled time, whether or not a
 * device is open. Sources add, pause and stop entries. In the Audio phase, Advance drops those
 * whose source is gone or may not sound, passes the current levels to the device, and only then
 * moves the positions. Describe works out group and volume for the events, for Playing and for the
 * device, so the rules for them stand in one place.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/scene/App.h"

namespace Ruridid {

namespace {

struct GroupInfo {
    AudioGroup group, parent;
    std::string_view parameter;
};

// Each group names its parent, and Gain climbs these links. None has no entry, which is what ends
// the climb.
constexpr std::array kTree{
    GroupInfo{AudioGroup::Master, AudioGroup::None, "MasterVolume"},
    GroupInfo{AudioGroup::Music, AudioGroup::Master, "MusicRootVolume"},
    GroupInfo{AudioGroup::Sound, AudioGroup::Master, "SoundRootVolume"},
    GroupInfo{AudioGroup::Voice, AudioGroup::Sound, "VoiceVolume"},
    GroupInfo{AudioGroup::IdleVoice, AudioGroup::Sound, "IdleVoiceVolume"},
    GroupInfo{AudioGroup::Fx, AudioGroup::Sound, "FxVolume"},
    GroupInfo{AudioGroup::Ui, AudioGroup::Sound, "UiVolume"},
};

constexpr float kLoudestShot = 2;

size_t IndexOfParameter(std::string_view name) {
    const auto info = std::ranges::find(kTree, name, &GroupInfo::parameter);
    if (info == kTree.end())
        throw ArgumentError(Format("The mixer has no parameter '{0}'", name));
    // The enum value is the slot in `_decibels`, so the order of kTree does not matter.
    return size_t(info->group);
}

} // namespace

bool AudioMixer::Playback::Loops() const {
    // Reads the source unless this is a one-shot, so a caller must first know that the source
    // still exists.
    return !shotVolume && source->loop;
}

AudioMixer::AudioMixer() : _wantsDevice(App::Current().Options().realTime) {
    App::Current().On(FramePhase::Audio) += Bind(this, &AudioMixer::Advance);
    App::Current().pauseChanged += Bind(this, &AudioMixer::SetAppPaused);
}

AudioMixer::~AudioMixer() = default;

AudioMixer& AudioMixer::Current() {
    return App::Current().Get<AudioMixer>();
}

void AudioMixer::SetParameter(std::string_view name, float decibels) {
    _decibels[IndexOfParameter(name)] = decibels;
}

float AudioMixer::GetParameter(std::string_view name) const {
    return _decibels[IndexOfParameter(name)];
}

float AudioMixer::Gain(AudioGroup group) const {
    const auto info = std::ranges::find(kTree, group, &GroupInfo::group);
    if (info == kTree.end())
        return 1;
    const float decibels = _decibels[size_t(group)];
    // With Voice and Sound at -20 dB and Master at 0, Voice gets 0.1 * 0.1 * 1 = 0.01. At
    // kSilentDecibels or below the factor is exactly 0, which silences the groups underneath too.
    return decibels <= kSilentDecibels ? 0 : std::pow(10.f, decibels / 20) * Gain(info->parent);
}

std::vector<PlayingSound> AudioMixer::Playing() const {
    std::vector<PlayingSound> sounds;
    for (const Playback& playback : _playbacks)
        if (playback.source && !playback.paused)
            sounds.push_back(Describe(playback));
    return sounds;
}

void AudioMixer::Play(AudioSource& source) {
    bool resumed = false;
    // Unpauses everything of this source, one-shots included, but only its main playback of the
    // present clip counts as resumed. If the clip was changed during the pause, the old one is
    // stopped below and the new one starts.
    for (Playback& playback : _playbacks)
        if (playback.source == &source && std::exchange(playback.paused, false))
            resumed = resumed || (!playback.shotVolume && playback.clip == source.clip);
    if (resumed)
        return;
    // Playing a clip that was not paused starts it over; one-shots are left to run out.
    StopWhere([&](const Playback& playback) { return playback.source == &source && !playback.shotVolume; });
    if (source.clip)
        Start(source, source.clip, std::nullopt);
}

void AudioMixer::Start(AudioSource& source, std::shared_ptr<AudioClip> clip, std::optional<float> shotVolume) {
    _playbacks.push_back({source, std::move(clip), shotVolume, Time::Frame()});
    // Described and given its group before the event is raised, since a handler may start or stop
    // sounds and so change `_playbacks`.
    const PlayingSound sound = Describe(_playbacks.back());
    _playbacks.back().group = sound.group;
    started(sound);
}

void AudioMixer::Pause(const AudioSource& source) {
    for (Playback& playback : _playbacks)
        if (playback.source == &source)
            playback.paused = true;
}

void AudioMixer::Stop(const AudioSource& source) {
    StopWhere([&](const Playback& playback) { return playback.source == &source; });
}

bool AudioMixer::Has(const AudioSource& source, bool paused) const {
    return std::ranges::any_of(
        _playbacks, [&](const Playback& playback) { return playback.source == &source && playback.paused == paused; });
}

float AudioMixer::PositionOf(const AudioSource& source) const {
    for (const Playback& playback : _playbacks)
        if (playback.source == &source && !playback.shotVolume)
            return float(playback.position);
    return 0;
}

// The events are raised last, from copies, so that a handler finds the sounds already gone and may
// change the list. `matches` is asked twice for each playback and must answer the same both times.
void AudioMixer::StopWhere(const std::function<bool(const Playback&)>& matches) {
    std::vector<PlayingSound> cut;
    for (const Playback& playback : _playbacks) {
        if (!matches(playback))
            continue;
        if (_device)
            _device->Stop(playback.deviceSound);
        // Without its source a playback cannot tell whether it looped, so it is reported as cut.
        if (!(playback.source && playback.Loops()) && playback.position < playback.clip->Seconds())
            cut.push_back(Describe(playback));
    }
    std::erase_if(_playbacks, matches);
    for (const PlayingSound& sound : cut)
        stopped(sound);
}

PlayingSound AudioMixer::Describe(const Playback& playback) const {
    if (!playback.source)
        return {playback.clip->Address(), playback.group, 0, float(playback.position), float(playback.clip->Seconds())};
    // The source's own output comes first, then the clip's folder, then Sound. It is worked out on
    // every call, so a changed output takes effect while the sound plays.
    AudioGroup group = playback.source->output;
    if (group == AudioGroup::None)
        group = playback.clip->UsualGroup();
    if (group == AudioGroup::None)
        group = AudioGroup::Sound;
    // A source at 0.5 with a shot volume of 3 gives 0.5 * 2 = 1 before the group's gain.
    const float volume =
        Clamp01(playback.source->volume) * std::clamp(playback.shotVolume.value_or(1), 0.f, kLoudestShot);
    return {playback.clip->Address(), group, volume * Gain(group), float(playback.position),
            float(playback.clip->Seconds())};
}

void AudioMixer::Advance() {
    StopWhere([](const Playback& playback) { return !playback.source || !playback.source->CanSound(); });
    // Comes before the positions move, so that even a sound short enough to end in this step has
    // been started on the device.
    DriveDevice();
    for (Playback& playback : _playbacks) {
        // A sound started in this frame stays at 0 until the next one.
        if (playback.paused || _appPaused || playback.startFrame == Time::Frame())
            continue;
        playback.position += Time::UnscaledDelta();
        // A loop of 10 seconds at 9.98 that moves by 0.05 goes on at 0.03. A length of 0 is left
        // out because fmod would give NaN.
        if (const double length = playback.clip->Seconds(); playback.Loops() && length > 0)
            playback.position = std::fmod(playback.position, length);
    }
    // The device runs a little behind the clock, so it is left to play the end of a finished sound.
    std::erase_if(_playbacks, [](const Playback& playback) {
        return !playback.Loops() && playback.position >= playback.clip->Seconds();
    });
}

void AudioMixer::SetAppPaused(bool paused) {
    _appPaused = paused;
    // Tells the device at once instead of waiting for the next Audio phase.
    DriveDevice();
}

void AudioMixer::DriveDevice() {
    // Opening is tried once, when there is first something to play. If it fails, the run stays
    // silent and the positions advance all the same.
    if (!_playbacks.empty() && std::exchange(_wantsDevice, false))
        _device = AudioDevice::Open();
    if (!_device)
        return;
    for (Playback& playback : _playbacks) {
        if (!playback.source)
            continue;
        const AudioDevice::Controls controls{Describe(playback).volume, playback.Loops(),
                                             playback.paused || _appPaused};
        if (playback.deviceSound)
            _device->Control(playback.deviceSound, controls);
        else
            playback.deviceSound = _device->Start(playback.clip->File(), controls);
    }
    // Gathered on the mixing thread and logged here. The failed sound's playback still runs to its
    // end by the clock.
    for (const std::string& error : _device->TakeErrors())
        Log::Error(error);
}

} // namespace Ruridid
