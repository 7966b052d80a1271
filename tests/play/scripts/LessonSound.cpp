/*
 * Records the first lesson's sound and checks its loudness. While the games run, each ended frame
 * stores a Mark that pairs the length of the recording with what the mixer is playing. Once the
 * player is closed, LevelOf uses the marks to pick the stretches with voice or with music alone,
 * and the two levels and the peak are checked.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "play/steps/Course.h"
#include "play/steps/Map.h"

#include <fstream>
#include <iostream>

namespace Ruridid::Play {
namespace {

enum class Heard { Other, MusicAlone, Voice };

/// What was playing when the recording had reached that many samples.
struct Mark {
    // Counts floats across all channels, so it indexes the sample array directly but must be
    // divided by the channel count to give time.
    size_t sample;
    Heard heard;
};

Heard HeardNow() {
    const std::vector<PlayingSound> playing = AudioMixer::Current().Playing();
    const auto count = [&](AudioGroup group) { return std::ranges::count(playing, group, &PlayingSound::group); };
    // Any sound outside the two groups spoils the measurement: with one music, one voice and one
    // other sound, 1 + 1 < 3 gives Other. Voice without music is Other too.
    if (count(AudioGroup::Music) == 0 || count(AudioGroup::Music) + count(AudioGroup::Voice) < std::ssize(playing))
        return Heard::Other;
    return count(AudioGroup::Voice) > 0 ? Heard::Voice : Heard::MusicAlone;
}

/// The level, in decibels of full scale, of the frames in the midst of which only that was heard.
double LevelOf(Heard heard, const std::vector<Mark>& marks, std::span<const float> samples) {
    // A mark counts only if those 8 before and 8 after it agree, which drops frames close to a
    // change. The same bound guarantees that marks[i + 1] exists.
    constexpr size_t kSlack = 8;
    double energy = 0, count = 0;
    for (size_t i = kSlack; i + kSlack < marks.size(); ++i) {
        if (marks[i - kSlack].heard != heard || marks[i].heard != heard || marks[i + kSlack].heard != heard)
            continue;
        for (size_t at = marks[i].sample; at < std::min(marks[i + 1].sample, samples.size()); ++at, ++count)
            energy += samples[at] * samples[at];
    }
    // This is the mean square in decibels: a steady 0.1 gives 0.01, hence -20. If no frame
    // matched, 0 / 0 yields NaN, which fails both level checks.
    return 10 * std::log10(energy / count);
}

/// Plays the first lesson in real time, with SDL writing its sound output to a file, and measures the file.
void PlayLessonSound(Player& player) {
    const std::filesystem::path recording = player.DataFolder() / "lesson.f32";
    std::filesystem::create_directories(player.DataFolder());
    // SDL looks these variables up when its audio starts, so they are set ahead of the launch.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    player.UseRealTime();
    LaunchToMap(player);

    std::vector<Mark> marks;
    const Tracked marking;
    // The file's size in bytes becomes a sample position: 4096 bytes are 1024 floats.
    player.frameEnded +=
        Bind(&marking, [&] { marks.push_back({std::filesystem::file_size(recording) / sizeof(float), HeardNow()}); });
    for (int game = 0; game < 4; ++game)
        PlayNextLessonGame(player);
    // The player is closed before the file is measured, because the vector is sized from the file
    // and then filled in a single read.
    player.Close();

    std::vector<float> samples(std::filesystem::file_size(recording) / sizeof(float));
    std::ifstream(recording, std::ios::binary)
        .read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * sizeof(float)));
    const double voice = LevelOf(Heard::Voice, marks, samples), music = LevelOf(Heard::MusicAlone, marks, samples);
    const float peak = std::ranges::max(samples | std::views::transform([](float sample) { return std::abs(sample); }));
    std::cout << Format("seconds {0:0} voice_db {1:0.0} music_db {2:0.0} peak {3:0.00}\n",
                        double(samples.size()) / AudioDevice::kChannels / AudioDevice::kSampleRate, voice, music, peak);
    player.Expect(music > -60, "the music to be heard");
    // A gap of 10 dB means ten times the mean energy.
    player.Expect(voice - music >= 10, "the voice to be at least 10 dB above the music");
    player.Expect(peak < 0.99f, "nothing to clip");
}

const Listed kLessonSound("lesson-sound", PlayLessonSound);

} // namespace
} // namespace Ruridid::Play
