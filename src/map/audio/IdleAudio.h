#pragma once

#include "core/util/Collections.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <set>

// The four components of the map's idle prompts, which sit on one object.

namespace Ruridid {

class EventBus;
class InteractionLock;
class TovuAudio;

/// Raises its event once a period, while it is enabled.
class IdleAudioTimer : public Component {
public:
    void Restart() { _currentTime = 0; }

    Event<> timerEvent;

private:
    void Validate() override;
    void OnEnable() override { Restart(); }
    void OnUpdate() override;

    float _timeout = 10;
    float _currentTime = 0;

    BOOST_DESCRIBE_CLASS(IdleAudioTimer, (Component), (), (), (_timeout))
};

/// Stops the timer while any key is held; letting go of the last starts a full period. Any address can be a key.
class IdleAudioTimerLock : public Component {
public:
    void AddLock(const void* key);
    void RemoveLock(const void* key);

private:
    void CheckLock();

    std::set<const void*> _locks;

    BOOST_DESCRIBE_CLASS(IdleAudioTimerLock, (Component), (), (), ())
};

/// Plays the prompts in shuffled passes, on a channel of their own.
class IdleAudioPlayer : public Component {
public:
    void PlayNextIdleAudio();
    void TerminateAllIdleAudio();

private:
    void OnCreate() override { _clipsQueue = RandomQueue(_clips); }

    AudioGroup _idleVoiceOutput = AudioGroup::IdleVoice;
    std::vector<std::shared_ptr<AudioClip>> _clips;
    Inject<TovuAudio> _tovuAudio;
    RandomQueue<std::shared_ptr<AudioClip>> _clipsQueue;

    BOOST_DESCRIBE_CLASS(IdleAudioPlayer, (Component), (), (), (_idleVoiceOutput, _clips, _tovuAudio))
};

/// Lets the prompts play only on the allowed screens and while nothing else goes on. Any other speech cuts one short.
class IdleAudioController : public Component {
public:
    /// Whether the path begins with one of `_navigations`, in any case.
    bool IsNavigationMatch(std::string_view path) const;

private:
    struct Key {};

    void OnCreate() override;
    void OnStart() override;
    void SetLocked(const Key& key, bool locked);

    AudioGroup _voiceOutput = AudioGroup::Voice;
    std::vector<std::string> _navigations;
    Inject<TovuAudio> _tovuAudio;
    Inject<EventBus> _eventBus;
    Inject<InteractionLock> _interactionLock;
    Key _startKey, _blackOutKey, _navigationKey, _interactionKey, _mainUIKey;

    BOOST_DESCRIBE_CLASS(IdleAudioController, (Component), (), (),
                         (_voiceOutput, _navigations, _tovuAudio, _eventBus, _interactionLock))
};

} // namespace Ruridid
