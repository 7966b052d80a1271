#pragma once

#include "engine/scene/Component.h"
#include "shell/audio/AudioConfig.h"

namespace Ruridid {

class EventBus;
class TovuAudio;

/// The music that goes with one audio book.
class AudioBookMusic {
public:
    const std::string& GetId() const { return _id; }
    const Ref<AudioConfig>& GetMusic() const { return _music; }

private:
    std::string _id;
    Ref<AudioConfig> _music;

    BOOST_DESCRIBE_CLASS(AudioBookMusic, (), (), (), (_id, _music))
};

/// Plays the map's music, and an audio book's own while that is open.
class MainMenuAudioController : public Component {
public:
    /// Stops what was playing first.
    void Play(const Ref<AudioConfig>& audioConfig);
    void Stop();
    /// The default music for a book that has none.
    const Ref<AudioConfig>& FindMusic(std::string_view id) const;

private:
    void OnCreate() override;
    void OnStart() override { Play(_defaultAudio); }
    void OnDestroy() override { Stop(); }

    std::vector<AudioBookMusic> _audioBookMusics;
    Ref<AudioConfig> _defaultAudio;
    Inject<EventBus> _eventBus;
    Inject<TovuAudio> _tovuAudio;
    Ref<AudioConfig> _current;

    BOOST_DESCRIBE_CLASS(MainMenuAudioController, (Component), (), (),
                         (_audioBookMusics, _defaultAudio, _eventBus, _tovuAudio))
};

} // namespace Ruridid
