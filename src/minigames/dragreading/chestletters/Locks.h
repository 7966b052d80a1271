#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Container.h"

#include <deque>

namespace Ruridid {
class AudioConfig;
class Collider;
class ContentUnitChildViews;
class IContentUnit;
class ParticlesTrigger;
class Sprite;
class TaskSpeaker;
class TovuAudio;
class TriggerAnimator;
class UiRect;
} // namespace Ruridid

namespace Ruridid::Minigames::ChestLetters {

/// Plays a lock's selection and its opening on the animator beside it, each awaited until its state is over.
class LockAnimator : public Component {
public:
    Promise<> Select();
    Promise<> Hide();

private:
    void Validate() override;

    std::string _selectTrigger = "Select", _openTrigger = "Open", _selectedState = "LockSelected",
                _openingState = "LockOpen";

    BOOST_DESCRIBE_CLASS(LockAnimator, (Component), (), (),
                         (_selectTrigger, _openTrigger, _selectedState, _openingState))
};

/// One lock of the chest. A key can be dropped on it only while it is the current one.
class Lock : public Component {
public:
    Promise<> Select();
    Promise<> Open();
    void SetActive(bool value);
    Vec3 Position() const { return Object().Position(); }

private:
    void OnCreate() override { SetActive(false); }

    Inject<TovuAudio> _audio;
    Ref<Collider> _collider;
    Ref<LockAnimator> _animator;
    Ref<AudioConfig> _openSound;

    BOOST_DESCRIBE_CLASS(Lock, (Component), (), (), (_audio, _collider, _animator, _openSound))
};

/// The magnifying glass that hovers over the lock to open next and carries the task's bubble.
class Loupe : public Component {
public:
    Promise<> MoveTo(Vec3 position);
    /// Fades out while it glides to its end point.
    void Hide();
    Vec3 BubblePosition() const { return _bubblePoint->Position(); }

private:
    void OnCreate() override;

    Ref<Sprite> _renderer;
    float _moveDuration = 0.5f, _fadeDuration = 0.5f;
    Ref<SceneObject> _bubblePoint, _endPoint;
    bool _isFirstShow = true;

    BOOST_DESCRIBE_CLASS(Loupe, (Component), (), (), (_renderer, _moveDuration, _fadeDuration, _bubblePoint, _endPoint))
};

/// The chest's locks in opening order, one of which takes keys at a time, and the loupe that marks it.
class LocksController : public Component {
public:
    /// Makes the first lock current. A chest without locks cannot be played.
    void Initialize();
    bool TryPickNextLock();
    Promise<> PlaceLoupeToCurrent();
    /// Opens the current lock without waiting for it, makes the next one current and sends the loupe there, or away.
    Promise<> OpenAndTryMoveNext();
    Lock* CurrentLock() const { return _currentLock.Get(); }

private:
    void Validate() override;

    std::vector<Ref<Lock>> _locks;
    Ref<Loupe> _loupe;
    std::deque<Ref<Lock>> _locksQueue;
    Ref<Lock> _currentLock;
    /// Counts the loupe's journeys, so that one overtaken by a later journey selects nothing when it ends.
    int _loupeMoves = 0;

    BOOST_DESCRIBE_CLASS(LocksController, (Component), (), (), (_locks, _loupe))
};

/// Keeps the task's bubble, on the interface, over the loupe wherever it moves. The bubble is anchored at the middle of
/// its canvas.
class TaskSpeakerMovement : public Component {
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<Loupe> _loupe;
    Ref<UiRect> _canvasRect;
    std::string _cameraTag = "MainCamera";
    Ref<UiRect> _rectTransform;

    BOOST_DESCRIBE_CLASS(TaskSpeakerMovement, (Component), (), (), (_loupe, _canvasRect, _cameraTag))
};

/// The chest, which opens at the end to show its letter and says it.
class Chest : public Component {
public:
    void SetContentUnit(IContentUnit* unit);
    Promise<> Open();

private:
    Ref<TriggerAnimator> _openAnimator, _letterAnimator;
    Ref<ContentUnitChildViews> _contentView;
    Ref<AudioConfig> _openSound;
    float _letterShowDuration = 1;
    Inject<TovuAudio> _audio;
    Inject<TaskSpeaker> _taskSpeaker;

    BOOST_DESCRIBE_CLASS(Chest, (Component), (), (),
                         (_openAnimator, _letterAnimator, _contentView, _openSound, _letterShowDuration, _audio,
                          _taskSpeaker))
};

/// Plays its particles while it is enabled.
class ChestParticles : public Component {
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<ParticlesTrigger>> _triggers;

    BOOST_DESCRIBE_CLASS(ChestParticles, (Component), (), (), (_triggers))
};

/// Binds the scene's task speaker, for the chest.
class ChestLettersInstaller : public Installer {
    void InstallBindings(Container& container) override;

    Ref<TaskSpeaker> _taskSpeaker;

    BOOST_DESCRIBE_CLASS(ChestLettersInstaller, (Installer), (), (), (_taskSpeaker))
};

} // namespace Ruridid::Minigames::ChestLetters
