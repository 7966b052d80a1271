#pragma once

#include "core/util/Collections.h"
#include "engine/scene/Config.h"
#include "minigames/framework/MinigameEvents.h"

namespace Ruridid {

class AudioClip;
class AudioConfig;
class AudioSource;
class TovuAudio;

/// The games' music. The playlist outlives a scene, so every track is heard before any comes again.
class MinigameMusicConfig : public Config {
public:
    /// Empty when there are no tracks.
    Ref<AudioConfig> DequeueTrack() { return _playlist.Dequeue(); }

private:
    void OnLoaded() override { _playlist = RandomQueue(_audioTracks); }

    std::vector<Ref<AudioConfig>> _audioTracks;
    RandomQueue<Ref<AudioConfig>> _playlist;

    BOOST_DESCRIBE_CLASS(MinigameMusicConfig, (Config), (), (), (_audioTracks))
};

class MinigameMusicInstaller : public Installer {
    void InstallBindings(Container& container) override { container.BindInstance(*_config); }

    Ref<MinigameMusicConfig> _config;

    BOOST_DESCRIBE_CLASS(MinigameMusicInstaller, (Installer), (), (), (_config))
};

/// Loops the playlist's next track for as long as the scene lives.
class MinigameMusic : public Component {
    void OnCreate() override;
    void OnStart() override;

    Inject<MinigameMusicConfig> _config;
    Ref<AudioSource> _audioSource;

    BOOST_DESCRIBE_CLASS(MinigameMusic, (Component), (), (), (_config))
};

/// Answers every right and every wrong answer with a sound.
class MiniGameSounds : public Component {
    void OnCreate() override;

    Ref<AudioConfig> _success, _mistake;
    Inject<TovuAudio> _tovuAudio;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};

    BOOST_DESCRIBE_CLASS(MiniGameSounds, (Component), (), (), (_success, _mistake, _tovuAudio, _eventBus))
};

/// Flags for the occasions on which the child is praised.
enum class SuccessAudioMode { None = 0, SuccessEvent = 2, CompleteGameEvent = 4 };
BOOST_DESCRIBE_ENUM(SuccessAudioMode, None, SuccessEvent, CompleteGameEvent)

/// Praises the child aloud now and then, saying every phrase before it repeats one.
class MinigameSuccessAudio : public Component {
    void OnCreate() override;
    void OnSuccess(const SuccessArgs& event);
    void Say(SuccessAudioMode occasion);
    /// Talks over nobody: it waits a little for a voice to end, and falls silent when another begins. The task
    /// speaker lets it finish.
    Promise<> SayAsync();

    std::vector<std::shared_ptr<AudioClip>> _successSounds;
    SuccessAudioMode _mode = SuccessAudioMode::SuccessEvent;
    /// Every so many right answers are praised.
    int _period = 2;
    float _patience = 1.5f;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};
    Inject<TovuAudio> _tovuAudio;
    RandomQueue<std::shared_ptr<AudioClip>> _audioQueue;
    std::shared_ptr<AudioClip> _saying;
    int _counter = 0;

    BOOST_DESCRIBE_CLASS(MinigameSuccessAudio, (Component), (), (),
                         (_successSounds, _mode, _period, _patience, _eventBus, _tovuAudio))
};

/// Meets a mistake with a kind word, when no other voice speaks. Like praise it is brief: the task speaker and the
/// other lines that the game starts by itself let it finish, and a tapped word replaces it.
class MinigameMistakeAudio : public Component {
    void OnCreate() override;
    Promise<> SayAsync();

    std::vector<std::shared_ptr<AudioClip>> _mistakeSounds;
    /// Lets the mistake's own sound be heard first.
    float _delay = 0.3f;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};
    Inject<TovuAudio> _tovuAudio;
    RandomQueue<std::shared_ptr<AudioClip>> _audioQueue;

    BOOST_DESCRIBE_CLASS(MinigameMistakeAudio, (Component), (), (), (_mistakeSounds, _delay, _eventBus, _tovuAudio))
};

} // namespace Ruridid
