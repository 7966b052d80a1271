#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace Ruridid {

/// The loudspeaker. Every sound is streamed from its file on the device's own thread, so that none is ever held whole
/// in memory and starting one costs the frame nothing.
class AudioDevice {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    /// Names a started sound. Zero and the ids of sounds that have ended name nothing and are ignored.
    using SoundId = uint64_t;

    struct Controls {
        float gain = 1;
        bool loop = false;
        bool paused = false;

        bool operator==(const Controls&) const = default;
    };

    /// A device that is attached to nothing and advances only by Mix.
    AudioDevice();
    ~AudioDevice();

    /// The system's default output; null, after a warning, when there is none.
    static std::unique_ptr<AudioDevice> Open();

    SoundId Start(std::filesystem::path file, Controls controls);
    void Control(SoundId sound, Controls controls);
    /// Fades the sound out within one buffer, so that it does not click.
    void Stop(SoundId sound);
    /// What went wrong with sound files since the last call.
    std::vector<std::string> TakeErrors();

    /// Writes the next stretch of interleaved samples.
    void Mix(std::span<float> samples);

private:
    class Stream;

    struct Sound {
        SoundId id = 0;
        Controls controls;
        bool stopping = false;
        std::shared_ptr<Stream> stream;
    };

    uint32_t _output = 0;
    /// Guards the fields below; it is never held while decoding.
    std::mutex _mutex;
    SoundId _lastId = 0;
    std::vector<Sound> _sounds;
    std::vector<std::string> _errors;
};

} // namespace Ruridid
