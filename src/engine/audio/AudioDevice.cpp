/*
 * Mixes sounds streamed from files into the buffers that SDL asks for. Start, Control and Stop
 * only edit the list of sounds under the mutex; Mix, called on SDL's audio thread, takes a copy of
 * the list and decodes with the mutex free. A sound leaves the list only in Mix, once it has
 * ended, failed or faded out after a Stop. Errors from files wait as text until TakeErrors fetches
 * them.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <sndfile.h>

namespace Ruridid {

namespace {

constexpr int kBufferFrames = 1024;

/// Leaves ordinary levels alone and bends the sum of loud sounds smoothly towards full scale.
float Limit(float sample) {
    // At 1.0 the excess is 0.1, which gives 0.9 + 0.1 * tanh(1), about 0.976. As tanh does not
    // exceed 1, the result levels off at full scale.
    constexpr float kKnee = 0.9f, kRoom = 1 - kKnee;
    const float excess = std::abs(sample) - kKnee;
    return excess <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

} // namespace

/// One file being decoded and converted to the device's format. Only the mixing thread calls it.
class AudioDevice::Stream {
public:
    Stream(std::filesystem::path path, float gain) : _path(std::move(path)), _gain(gain) {}

    bool IsSilent() const { return _gain == 0; }

    /// Adds its next samples while gliding to `gain`. False once it has ended; throws ContentError for a broken file.
    bool AddTo(std::span<float> samples, float gain, bool loop) {
        // The file is opened on the first mix rather than in the constructor, so that Start does
        // no file work on its caller's thread.
        if (!_file)
            OpenFile();
        const int bytes = int(samples.size_bytes());
        // One decoded block may convert to fewer samples than are wanted, so blocks are fed in
        // until there are enough or the file has run out.
        while (!_drained && SDL_AudioStreamAvailable(_converter.get()) < bytes)
            Decode(loop);

        // Decode uses the same buffer at a size that suits the file's channels, so it is sized
        // again for the output.
        _buffer.resize(samples.size());
        const size_t count = std::max(0, SDL_AudioStreamGet(_converter.get(), _buffer.data(), bytes)) / sizeof(float);
        // The glide spans the whole buffer: from 1 to 0, the middle sample gets 0.5. The next
        // buffer carries on from the gain reached here, which leaves no jump between them.
        for (size_t i = 0; i < count; ++i)
            samples[i] += _buffer[i] * std::lerp(_gain, gain, float(i) / float(samples.size()));
        _gain = gain;
        // A short count is possible only once the file is drained. A sound that ends exactly with
        // a buffer is reported as ended by the next call, which gets nothing.
        return count == samples.size();
    }

private:
    void OpenFile() {
        _file.reset(sf_open(_path.c_str(), SFM_READ, &_format));
        if (_file)
            _converter.reset(SDL_NewAudioStream(AUDIO_F32SYS, Uint8(_format.channels), _format.samplerate, AUDIO_F32SYS,
                                                kChannels, kSampleRate));
        // When the file did not open, the converter is null as well, so one test covers both
        // failures.
        if (!_converter)
            Fail(_file ? SDL_GetError() : sf_strerror(nullptr));
    }

    void Decode(bool loop) {
        _buffer.resize(size_t(kBufferFrames) * _format.channels);
        sf_count_t frames = sf_readf_float(_file.get(), _buffer.data(), kBufferFrames);
        // A looping file is read again from its start. If that gives nothing either, as with an
        // empty file, it counts as drained, which keeps AddTo from looping forever.
        if (frames <= 0 && loop && sf_seek(_file.get(), 0, SEEK_SET) == 0)
            frames = sf_readf_float(_file.get(), _buffer.data(), kBufferFrames);
        _drained = frames <= 0;
        // The converter may hold back some input for resampling; flushing releases that tail.
        if (_drained)
            SDL_AudioStreamFlush(_converter.get());
        else if (SDL_AudioStreamPut(_converter.get(), _buffer.data(), int(frames * _format.channels * sizeof(float))))
            Fail(SDL_GetError());
    }

    [[noreturn]] void Fail(std::string_view reason) const {
        throw ContentError(Format("Cannot play {0}: {1}", _path.string(), reason));
    }

    std::filesystem::path _path;
    float _gain;
    SF_INFO _format{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> _file{nullptr, sf_close};
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> _converter{nullptr, SDL_FreeAudioStream};
    std::vector<float> _buffer;
    bool _drained = false;
};

AudioDevice::AudioDevice() = default;

AudioDevice::~AudioDevice() {
    // Closing the device ends the callbacks into this object before its fields are destroyed.
    if (_output) {
        SDL_CloseAudioDevice(_output);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    auto device = std::make_unique<AudioDevice>();
    const SDL_AudioSpec format{.freq = kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = kChannels,
                               .samples = kBufferFrames,
                               .callback =
                                   [](void* self, Uint8* bytes, int size) {
                                       static_cast<AudioDevice*>(self)->Mix(
                                           {reinterpret_cast<float*>(bytes), size / sizeof(float)});
                                   },
                               .userdata = device.get()};
    const bool initialized = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // No format changes are allowed, so SDL converts for the hardware and Mix can count on stereo
    // floats at kSampleRate.
    if (initialized)
        device->_output = SDL_OpenAudioDevice(nullptr, false, &format, nullptr, 0);
    // The destructor does nothing while `_output` is zero, so a subsystem that did start is shut
    // down here.
    if (!device->_output) {
        Log::Warning("No sound device, so the app will be silent: {0}", SDL_GetError());
        if (initialized)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens a device paused; the callbacks begin here.
    SDL_PauseAudioDevice(device->_output, false);
    return device;
}

AudioDevice::SoundId AudioDevice::Start(std::filesystem::path file, Controls controls) {
    // Beginning at the target gain keeps the attack of the sound. One that starts paused begins at
    // 0 and glides up when it is resumed.
    auto stream = std::make_shared<Stream>(std::move(file), controls.paused ? 0 : controls.gain);
    const std::scoped_lock lock(_mutex);
    _sounds.push_back({.id = ++_lastId, .controls = controls, .stream = std::move(stream)});
    return _lastId;
}

void AudioDevice::Control(SoundId sound, Controls controls) {
    const std::scoped_lock lock(_mutex);
    if (const auto found = std::ranges::find(_sounds, sound, &Sound::id); found != _sounds.end())
        found->controls = controls;
}

void AudioDevice::Stop(SoundId sound) {
    const std::scoped_lock lock(_mutex);
    if (const auto found = std::ranges::find(_sounds, sound, &Sound::id); found != _sounds.end())
        found->stopping = true;
}

std::vector<std::string> AudioDevice::TakeErrors() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_errors, {});
}

void AudioDevice::Mix(std::span<float> samples) {
    std::unique_lock lock(_mutex);
    const std::vector<Sound> sounds = _sounds;
    lock.unlock();

    std::ranges::fill(samples, 0.f);
    for (const Sound& sound : sounds) {
        // A pause fades out over one buffer just as a stop does. After that the stream is silent
        // and is skipped, so a paused file keeps its place.
        const bool halting = sound.stopping || sound.controls.paused;
        bool goesOn = true;
        try {
            if (!halting || !sound.stream->IsSilent())
                goesOn = sound.stream->AddTo(samples, halting ? 0 : sound.controls.gain, sound.controls.loop);
        } catch (const ContentError& error) {
            const std::scoped_lock guard(_mutex);
            _errors.emplace_back(error.what());
            goesOn = false;
        }
        if (!goesOn || sound.stopping) {
            // Removed by id, because the list may have changed while the mutex was free.
            const std::scoped_lock guard(_mutex);
            std::erase_if(_sounds, [&](const Sound& listed) { return listed.id == sound.id; });
        }
    }
    std::ranges::transform(samples, samples.begin(), Limit);
}

} // namespace Ruridid
