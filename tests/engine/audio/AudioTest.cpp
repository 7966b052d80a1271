/*
 * Tests sounds at two levels: sources in a loaded scene, whose playback is followed by the mixer
 * against app time without decoding anything, and the device, which mixes real files into sample
 * buffers. The source tests share a fixture whose clips are declared to last one second, so every
 * expected position is a fraction of that second. The device tests write their own wave file and
 * pull samples by hand, so each call to Mix moves playback on. The last test joins both levels in
 * real time, with a sound driver that opens and one that does not.
 */
#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Errors.h"
#include "support/TestApp.h"

#include <fstream>
#include <unistd.h>

namespace Ruridid {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct AudioSourceTest : testing::Test {
    AudioSourceTest() {
        // The bytes are not sound at all; the length comes from the "seconds" entry alone, so a
        // source that tried to decode its clip would be noticed here.
        for (const char* address : {"voice/test/line.ogg", "music/test.ogg", "sfx/test.wav"})
            Assets::Current().Provide(address, "never decoded", {{"seconds", "1"}});
        app.Load("{AudioSource: voice/test/line, children: {Band: {AudioSource: {clip: music/test, loop: true}}}}");
    }

    TestApp app{RegisterEngine};
};

TEST_F(AudioSourceTest, ProgressFollowsUnscaledTimeAndHoldsWhilePaused) {
    AudioSource& source = app.Get<AudioSource>();
    // With the time scale at zero any progress must come from unscaled time.
    Time::SetScale(0);
    source.Play();
    app.Run(0.5f);
    source.Pause();
    app.Run(2);
    EXPECT_FALSE(source.IsPlaying());
    // Play after Pause goes on from 0.5 and does not start over; the two seconds spent paused add
    // nothing.
    source.Play();
    EXPECT_NEAR(source.Position(), 0.5f, 0.02f);

    app->SetPaused(true);
    app.Run(2);
    app->SetPaused(false);
    // 0.5 + 0.45 = 0.95 of one second is still playing; another 0.1 passes the end. The two
    // seconds with the whole app paused do not count.
    app.Run(0.45f);
    EXPECT_TRUE(source.IsPlaying());
    app.Run(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsShotsOverlapAndALoopLastsUntilItsObjectIsOff) {
    AudioSource& band = app.Get<AudioSource>("Band");
    band.Play();
    app.Run(2.5f);
    // 2.5 seconds into a loop of one second is half way through the third pass.
    EXPECT_NEAR(band.Position(), 0.5f, 0.02f);

    band.PlayOneShot(Assets::Current().Load<AudioClip>("sfx/test"));
    band.Play();
    EXPECT_EQ(band.Position(), 0);
    // Play replaced the running loop, while the one-shot sounds beside it. After 1.1 seconds the
    // one-shot has ended and the loop is left.
    EXPECT_EQ(AudioMixer::Current().Playing().size(), 2u);
    app.Run(1.1f);
    EXPECT_EQ(AudioMixer::Current().Playing().size(), 1u);

    band.Object().SetActive(false);
    // Play on an inactive object must start nothing, and switching the object off has already
    // ended the loop.
    band.Play();
    EXPECT_THAT(AudioMixer::Current().Playing(), IsEmpty());
}

TEST_F(AudioSourceTest, LevelsMultiplyDownTheTree) {
    AudioMixer& mixer = AudioMixer::Current();
    app.Get<AudioSource>().volume = 0.5f;
    app.Get<AudioSource>().Play();
    app.Get<AudioSource>("Band").Play();
    // The parameter is in decibels: -20 is a factor of 0.1, so the voice at volume 0.5 comes out
    // at 0.05. The music is outside that group and stays at 1.
    mixer.SetParameter("SoundRootVolume", -20);
    EXPECT_EQ(mixer.Playing()[0].group, AudioGroup::Voice);
    EXPECT_FLOAT_EQ(mixer.Playing()[0].volume, 0.05f);
    EXPECT_EQ(mixer.Playing()[1].volume, 1);
    mixer.SetParameter("MusicRootVolume", -80);
    // The comparison is exact: -80 counts as silence, not as the factor 0.0001.
    EXPECT_EQ(mixer.Playing()[1].volume, 0);
    EXPECT_THROW(mixer.SetParameter("Loudness", 0), ArgumentError);
}

TEST_F(AudioSourceTest, OnlyASoundStoppedBeforeItsEndIsToldOfAsStopped) {
    struct Listener : Tracked {
        void OnStopped(const PlayingSound& sound) {
            heard.push_back(Format("{0} {1:0.0}/{2:0.0}", sound.address, sound.position, sound.seconds));
        }
        std::vector<std::string> heard;
    } listener;
    AudioMixer::Current().stopped += Bind(&listener, &Listener::OnStopped);
    std::vector<std::string>& stopped = listener.heard;
    AudioSource& voice = app.Get<AudioSource>();
    voice.Play();
    app.Run(1.2f);
    EXPECT_THAT(stopped, IsEmpty()) << "heard to its end";

    voice.Play();
    app.Run(0.4f);
    // Playing again cuts the first sound off at 0.4, which is reported; Stop then reports the
    // second at 0.2. The second Stop finds nothing playing and adds no line.
    voice.Play();
    app.Run(0.2f);
    voice.Stop();
    voice.Stop();
    EXPECT_THAT(stopped, ElementsAre("voice/test/line.ogg 0.4/1.0", "voice/test/line.ogg 0.2/1.0"));

    stopped.clear();
    app.Get<AudioSource>("Band").Play();
    voice.Play();
    app.Run(0.3f);
    app.Get<AudioSource>("Band").Object().SetActive(false);
    app.Run(0.1f);
    EXPECT_THAT(stopped, IsEmpty()) << "a loop has no end to fall short of";
    voice.Object().SetActive(false);
    app.Run(0.1f);
    EXPECT_THAT(stopped, ElementsAre("voice/test/line.ogg 0.4/1.0"));
}

struct AudioDeviceTest : testing::Test {
    // A count of floats over all channels, not of frames, as Mix fills a buffer that holds every
    // channel.
    static constexpr int kTenthOfASecond = AudioDevice::kSampleRate / 10 * AudioDevice::kChannels;

    /// A quarter of a second of mono sound at 16 kHz that stays at half of full scale.
    AudioDeviceTest() {
        // 16000 / 4 samples of two bytes each make 8000 bytes of data.
        constexpr uint32_t kRate = 16000, kBytes = kRate / 4 * 2;
        std::ofstream out(file, std::ios::binary);
        const auto put = [&](auto value) { out.write(reinterpret_cast<const char*>(&value), sizeof value); };
        out << "RIFF";
        put(kBytes + 36);
        out << "WAVEfmt ";
        // The pairs of 16-bit header fields are packed into one word, low half first: 0x10001 is
        // PCM with one channel, 0x100002 is two bytes a frame and 16 bits a sample. This relies on
        // a little-endian machine.
        for (uint32_t word : {16u, 0x10001u, kRate, kRate * 2, 0x100002u})
            put(word);
        out << "data";
        put(kBytes);
        for (uint32_t i = 0; i < kBytes / 2; ++i)
            put(int16_t(16384));
    }
    ~AudioDeviceTest() override { std::filesystem::remove(file); }

    /// The last sample of each of the next tenths of a second, in hundredths.
    std::vector<int> Levels(int tenths) {
        std::vector<int> levels;
        std::vector<float> samples(kTenthOfASecond);
        for (int i = 0; i < tenths; ++i) {
            device.Mix(samples);
            // Rounding to hundredths hides the small errors of resampling.
            levels.push_back(int(std::lround(samples.back() * 100)));
        }
        return levels;
    }

    std::filesystem::path file = testing::TempDir() + Format("ruridid-sound-{0}.wav", getpid());
    AudioDevice device;
};

TEST_F(AudioDeviceTest, ResamplesAddsAndNeverClips) {
    device.Start(file, {.gain = 0.5f});
    device.Start(file, {.gain = 1});
    // 0.5 × 0.5 + 1 × 0.5 = 0.75 at the ends of the first two tenths; the file lasts 0.25 seconds,
    // so the third tenth ends in silence.
    EXPECT_THAT(Levels(3), ElementsAre(75, 75, 0));
    for (int i = 0; i < 5; ++i)
        device.Start(file, {});
    // Five sounds at half of full scale add up to 2.5, which must be held at 1.
    EXPECT_THAT(Levels(1), ElementsAre(100));
}

TEST_F(AudioDeviceTest, LoopsWithoutAGapPausesAndStops) {
    const AudioDevice::SoundId sound = device.Start(file, {.loop = true});
    // Moves to 0.1 seconds, so the second mixed next crosses the seam of the 0.25-second loop four
    // times. A gap at a seam would pull the minimum below 0.49.
    Levels(1);
    std::vector<float> second(kTenthOfASecond * 10);
    device.Mix(second);
    EXPECT_GT(std::ranges::min(second), 0.49f);

    device.Control(sound, {.loop = true, .paused = true});
    EXPECT_THAT(Levels(2), ElementsAre(0, 0));
    device.Control(sound, {.loop = true});
    EXPECT_THAT(Levels(1), ElementsAre(50));
    device.Stop(sound);
    // Control with the id of a stopped sound must not bring it back.
    device.Control(sound, {.loop = true});
    EXPECT_THAT(Levels(2), ElementsAre(0, 0));
}

TEST_F(AudioDeviceTest, ABrokenFileIsNamedOnce) {
    std::ofstream(file) << "not a sound";
    device.Start(file, {.loop = true});
    EXPECT_THAT(Levels(2), ElementsAre(0, 0));
    // Two mixes of a looping sound still give one error, not one for each attempt.
    EXPECT_THAT(device.TakeErrors(), ElementsAre(HasSubstr(file.string())));
}

TEST_F(AudioDeviceTest, BuiltMusicIsHeardForAsLongAsTheIndexSays) {
    TestApp app(RegisterEngine);
    const auto clip = Assets::Current().Load<AudioClip>("music/calm");
    device.Start(clip->File(), {});
    std::vector<float> samples(kTenthOfASecond);
    int tenths = 0;
    // The limit of 3000 tenths, five minutes, ends the test should the music never fall silent.
    for (device.Mix(samples); std::ranges::max(samples) > 0 && tenths < 3000; device.Mix(samples))
        ++tenths;
    EXPECT_NEAR(tenths / 10.0, clip->Seconds(), 0.15);
}

TEST(RealTimeAudio, RunsAlikeWithAndWithoutADevice) {
    for (const std::string driver : {"dummy", "none-such"}) {
        // Set before the app is built, since SDL reads the variable when it opens its audio.
        setenv("SDL_AUDIODRIVER", driver.c_str(), true);
        TestApp app(RegisterEngine, {.realTime = true});
        app.Load("AudioSource: {clip: music/calm, playOnEnable: true}");
        app.Run(1);
        EXPECT_NEAR(app.Get<AudioSource>().Position(), 1, 0.05f);
        const auto isWarning = [](const std::string& line) { return line.find("No sound device") != line.npos; };
        EXPECT_EQ(std::ranges::count_if(app.log, isWarning), driver == "dummy" ? 0 : 1);
    }
    unsetenv("SDL_AUDIODRIVER");
}

} // namespace
} // namespace Ruridid
