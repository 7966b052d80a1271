#include "play/steps/Voices.h"

#include "engine/audio/AudioMixer.h"

#include <iostream>

namespace Ruridid::Play {
namespace {

/// One clip's last breath may meet the next one's first.
constexpr int kForgivenFrames = 9;
/// A line stopped this soon after the child's own input was stopped by it: a skip, an answer, a page turned.
constexpr float kMomentSeconds = 0.5f;
/// What is left of a clip this short is its trailing silence.
constexpr float kUnheardSeconds = 0.1f;

bool IsVoice(const PlayingSound& sound) {
    return sound.group == AudioGroup::Voice || sound.group == AudioGroup::IdleVoice;
}

} // namespace

std::string VoiceWitness::Cut::Describe() const {
    return Format("{0} cut at {1:0.0} of {2:0.0} s by {3} in {4}", line, position, seconds,
                  next.empty() ? "nothing" : next, scene);
}

VoiceWitness::VoiceWitness(Player& player) : _player(player) {
    player.frameEnded += Bind(this, &VoiceWitness::OnFrame);
    player.launched += Bind(this, &VoiceWitness::Listen);
    if (App::Exists())
        Listen();
}

VoiceWitness::~VoiceWitness() {
    ReportCuts();
}

void VoiceWitness::Listen() {
    AudioMixer& mixer = AudioMixer::Current();
    mixer.started += Bind(this, &VoiceWitness::OnStarted);
    mixer.stopped += Bind(this, &VoiceWitness::OnStopped);
    _scene.clear();
    _switching = false;
}

void VoiceWitness::OnFrame() {
    _scene = World::Current().SceneName();
    // What the old scene was saying ends with it, later than the tap that left it.
    const bool switching = _player.IsSwitching();
    if (switching && !std::exchange(_switching, true))
        _switchedByChild = _player.SecondsSinceInput() <= kMomentSeconds;
    _switching = switching;
    std::vector<std::string> voices;
    for (const PlayingSound& sound : AudioMixer::Current().Playing())
        if (IsVoice(sound))
            voices.push_back(sound.address);
    _clashFrames = voices.size() > 1 ? _clashFrames + 1 : 0;
    if (_clashFrames == kForgivenFrames + 1)
        _clashes.insert(Format("{0} in {1}", Join(voices, " with "), _scene));
}

void VoiceWitness::OnStarted(const PlayingSound& sound) {
    if (!IsVoice(sound))
        return;
    for (Cut& cut : _cuts)
        if (!cut.printed) {
            cut.next = sound.address;
            Print(cut);
        }
}

void VoiceWitness::OnStopped(const PlayingSound& sound) {
    // The app may be closing: only what the last frame saw is at hand.
    const bool byChild = _player.SecondsSinceInput() <= kMomentSeconds || (_switching && _switchedByChild);
    if (IsVoice(sound) && sound.seconds - sound.position > kUnheardSeconds && !byChild)
        _cuts.push_back({sound.address, _scene, {}, sound.position, sound.seconds});
}

void VoiceWitness::Print(Cut& cut) const {
    std::cout << "voice " << cut.Describe() << std::endl;
    cut.printed = true;
}

void VoiceWitness::ReportCuts() const {
    for (Cut& cut : _cuts)
        if (!cut.printed)
            Print(cut);
}

void VoiceWitness::ExpectNoTwoVoices() const {
    ReportCuts();
    _player.Expect(_clashes.empty(),
                   "one voice at a time, not " + Join(std::vector(_clashes.begin(), _clashes.end()), "; "));
}

void VoiceWitness::ExpectNoTalkingOver() const {
    ExpectNoTwoVoices();
    std::vector<std::string> cuts;
    for (const Cut& cut : _cuts)
        cuts.push_back(cut.Describe());
    _player.Expect(_player.IsClumsy() || cuts.empty(), "no line cut off by the app, not " + Join(cuts, "; "));
}

} // namespace Ruridid::Play
