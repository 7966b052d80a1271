#pragma once

#include "engine/input/Pointer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Container.h"
#include "kit/graph/TovuSplineGraph.h"
#include "story/engine/chapter/StoryFork.h"
#include "story/engine/minigames/common/StoryMiniGame.h"

#include <queue>

namespace Ruridid {
class BoolAnimator;
class Camera;
class EventBus;
class Picture;
class Sprite;
class TriggerAnimator;
class UserProfileConfig;
} // namespace Ruridid

// The caterpillar game: the hero walks a labyrinth of paths to wherever the child taps, past caterpillars that crawl
// to and fro across the paths; a caterpillar's touch sends the hero back to the last checkpoint, and each new
// checkpoint is a step.

namespace Ruridid::Story::MiniGames::CaterpillarGame {

/// A tap or a drag step on the labyrinth, at its point on the ground.
struct StoryCaterpillarGameInputEvent {
    explicit StoryCaterpillarGameInputEvent(Vec3 position) : worldPosition(position.x, position.y, 0) {}
    Vec3 worldPosition;
};

/// The ground of the labyrinth: sends the point of each press and drag step on the bus while it is enabled.
class StoryCaterpillarGameInput : public Component, public IPointerDownHandler, public IDragHandler {
public:
    void OnPointerDown(const PointerEvent& e) override { Send(e.position); }
    void OnDrag(const PointerEvent& e) override { Send(e.position); }
    /// Where the camera's ray through the screen point meets the ground; the ray's origin if it runs along it.
    Vec2 Raycast(Vec2 screenPosition) const;

    bool Enabled() const { return _enabled; }
    void SetInputEnabled(bool value) { _enabled = value; }

private:
    void Send(Vec2 screenPosition);

    Inject<Camera> _worldCamera;
    Inject<EventBus> _eventBus;
    bool _enabled = false;

    BOOST_DESCRIBE_CLASS(StoryCaterpillarGameInput, (Component), (), (), (_worldCamera, _eventBus))
};

/// Marks the point of the paths nearest to each tap.
class StoryCaterpillarGameClickIndicator : public Component {
public:
    /// Moves the marker there and plays its animation once.
    Promise<> ShowAt(Vec3 position);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void LabyrinthInputBusEventListener(const StoryCaterpillarGameInputEvent& e);

    Ref<SceneObject> _targetPosition;
    Ref<TriggerAnimator> _animator;
    Inject<TovuSplineGraph> _graph;
    Inject<EventBus> _eventBus;

    BOOST_DESCRIBE_CLASS(StoryCaterpillarGameClickIndicator, (Component), (), (),
                         (_targetPosition, _animator, _graph, _eventBus))
};

/// The hero's walk along the paths to the last tapped point. A new tap changes the way only at the end of a step.
class StoryCaterpillarGamePlayerMovement : public Component {
public:
    /// Starts walking, with no tap yet to walk to.
    void Enable();
    /// Stops where the hero is, and forgets the way and any tap not yet walked to.
    void Stop();
    Vec3 Position() const { return Object().Position(); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void LabyrinthInputBusEventListener(const StoryCaterpillarGameInputEvent& e) { _target = e.worldPosition; }
    Promise<> LifeCycle();
    void UpdateWayPoints();
    bool TryGetNextWayPoint(Vec3 current, Vec3& point);
    void UpdateDirection(float dx);

    Ref<BoolAnimator> _animator;
    Ref<SceneObject> _sprite;
    float _velocity = 5;
    Inject<TovuSplineGraph> _graph;
    Inject<EventBus> _eventBus;

    TovuSplineGraph::Way _way;
    std::queue<Vec3> _wayPoints;
    std::optional<Vec3> _target;
    PromiseCancellationToken _token;

    BOOST_DESCRIBE_CLASS(StoryCaterpillarGamePlayerMovement, (Component), (), (),
                         (_animator, _sprite, _velocity, _graph, _eventBus))
};

/// The hero in the labyrinth: its collider meets the checkpoints and the caterpillars.
class StoryCaterpillarGamePlayer : public Component {
public:
    /// Switches the collider and the walking on or off.
    void SetActive(bool value);
    /// After a caterpillar's touch: the hero vanishes and appears again at the position, and waits for the next tap.
    Promise<> ReturnToCheckpoint(Vec3 position);
    Collider& GetCollider() const { return Object().Get<Collider>(); }

    /// False while a return keeps the hero from walking.
    Event<bool> moveAbilityChanged;

private:
    void OnCreate() override { SetActive(false); }

    Ref<StoryCaterpillarGamePlayerMovement> _movement;
    Ref<BoolAnimator> _visibleAnimator;
    Ref<StorySoundTrigger> _loseSound;

    BOOST_DESCRIBE_CLASS(StoryCaterpillarGamePlayer, (Component), (), (), (_movement, _visibleAnimator, _loseSound))
};

/// Dresses the hero as a boy or as a girl, after the child's profile.
class StoryCaterpillarGamePlayerLoader : public Component {
    void OnCreate() override;

    Inject<UserProfileConfig> _userProfile;
    std::shared_ptr<Picture> _boySprite, _girlSprite;
    Ref<Sprite> _renderer;

    BOOST_DESCRIBE_CLASS(StoryCaterpillarGamePlayerLoader, (Component), (), (),
                         (_userProfile, _boySprite, _girlSprite, _renderer))
};

/// Hands the camera and the labyrinth's paths to the game's pieces.
class StoryCaterpillarGameInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<TovuSplineGraph> _labyrinthGraph;
    std::string _worldCameraTag = "MainCamera";

    BOOST_DESCRIBE_CLASS(StoryCaterpillarGameInstaller, (Installer), (), (), (_labyrinthGraph, _worldCameraTag))
};

/// A spot on the way, which the hero passes once; the labyrinth leads past them by increasing index.
class StoryCaterpillarGameCheckpoint : public Component, public ITriggerHandler {
public:
    void Initialize() { GetCollider().SetEnabled(true); }
    int Index() const { return _index; }
    Vec3 Position() const { return Object().Position(); }
    Collider& GetCollider() const { return Object().Get<Collider>(); }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider&) override {}

    Event<StoryCaterpillarGameCheckpoint&> reached;

private:
    int _index = 0;

    BOOST_DESCRIBE_CLASS(StoryCaterpillarGameCheckpoint, (Component), (), (), (_index))
};

/// Every checkpoint, and which was reached last.
class StoryCaterpillarGameCheckpoints : public Component {
public:
    /// The lowest index is current; every checkpoint takes contacts.
    void Initialize();
    int Count() const { return int(_checkpoints.size()); }
    Vec3 CurrentCheckpointPosition() const { return _currentCheckpoint->Position(); }
    /// The last checkpoint reached; none before Initialize.
    StoryCaterpillarGameCheckpoint* CurrentCheckpoint() const { return _currentCheckpoint.Get(); }
    const std::vector<Ref<StoryCaterpillarGameCheckpoint>>& Checkpoints() const { return _checkpoints; }
    /// Throws unless every way along the paths from the first checkpoint to the last meets the others in the order of
    /// their indices, the hero touching a checkpoint within `reach` of it: one that can be skipped spoils the game.
    void CheckOrder(const TovuSplineGraph& graph, float reach) const;

    /// A checkpoint further on has become the current one.
    Event<> reached;

private:
    void Validate() override;
    void CheckpointOnReached(StoryCaterpillarGameCheckpoint& checkpoint);

    std::vector<Ref<StoryCaterpillarGameCheckpoint>> _checkpoints;
    Ref<StoryMiniGameRightAnswerEffect> _effect;
    Ref<StoryCaterpillarGameCheckpoint> _currentCheckpoint;

    BOOST_DESCRIBE_CLASS(StoryCaterpillarGameCheckpoints, (Component), (), (), (_checkpoints, _effect))
};

/// A caterpillar that crawls straight from point to point, and tells when it touches the hero.
class StoryCaterpillarGameCaterpillar : public Component, public ITriggerHandler {
public:
    /// Turns to face the point, then crawls there.
    Promise<> MoveTo(Vec3 target);
    void SetAnimation(bool value);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider&) override {}

    Event<> contacted;
    static constexpr float minDistance = 0.01f;

private:
    float _speed = 2;
    Ref<BoolAnimator> _animator;
    Ref<Sprite> _renderer;

    BOOST_DESCRIBE_CLASS(StoryCaterpillarGameCaterpillar, (Component), (), (), (_speed, _animator, _renderer))
};

/// The loop that one caterpillar crawls, from its last point back to its first.
class StoryCaterpillarGameCaterpillarRoute : public Component {
public:
    void StartMovement();
    /// The caterpillar stays where it is.
    void StopMovement();
    /// Whether the caterpillar has somewhere to go: two points further apart than it counts as arriving.
    bool IsMoving() const;
    StoryCaterpillarGameCaterpillar& Caterpillar() const { return *_caterpillar; }
    const std::vector<Ref<SceneObject>>& Points() const { return _points; }

    Event<> caterpillarContacted;

private:
    void Validate() override;
    void OnCreate() override;
    void OnDestroy() override;
    void InvokeContact() { caterpillarContacted(); }
    Promise<> Move();

    std::vector<Ref<SceneObject>> _points;
    Ref<StoryCaterpillarGameCaterpillar> _caterpillar;

    BOOST_DESCRIBE_CLASS(StoryCaterpillarGameCaterpillarRoute, (Component), (), (), (_points, _caterpillar))
};

class StoryCaterpillarGameCaterpillarController : public Component {
public:
    void StartMovement();
    void StopMovement();
    const std::vector<Ref<StoryCaterpillarGameCaterpillarRoute>>& Routes() const { return _routes; }

    Event<> caterpillarContacted;

private:
    void ReportContact() { caterpillarContacted(); }

    std::vector<Ref<StoryCaterpillarGameCaterpillarRoute>> _routes;

    BOOST_DESCRIBE_CLASS(StoryCaterpillarGameCaterpillarController, (Component), (), (), (_routes))
};

/// Until the first tap, the marker shows now and then where the way leads.
class StoryCaterpillarGameHint : public StoryScenarioHint {
public:
    Promise<> Play() override;

protected:
    void OnCancel() override {}

private:
    Ref<StoryCaterpillarGameClickIndicator> _indicator;
    Ref<SceneObject> _finalPoint;

    BOOST_DESCRIBE_CLASS(StoryCaterpillarGameHint, (StoryScenarioHint), (), (), (_indicator, _finalPoint))
};

/// Lead the hero through the labyrinth: each checkpoint after the first is a step, and every tap ends a step with
/// nothing, so that the hero's hint waits again.
class StoryCaterpillarGameGameplay : public StoryMiniGameGameplay {
public:
    int Initialize() override;
    Promise<> StartGame() override;
    Promise<int> PlayRound() override;
    Promise<> FinishGame() override;

    StoryCaterpillarGamePlayer& Player() const { return *_player; }
    StoryCaterpillarGameInput& Input() const { return *_inputController; }
    StoryCaterpillarGameCheckpoints& Checkpoints() const { return *_checkpoints; }
    StoryCaterpillarGameCaterpillarController& Caterpillars() const { return *_caterpillarController; }
    /// How near the hero comes to a checkpoint that it touches.
    float Reach() const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void CompleteRound(bool value) { SafeCompleteAndNull(_roundWon, value); }
    void ReturnPlayerToLastCheckpoint();
    Promise<> ReturnPlayer();
    void EnableControls(bool value) { _inputController->SetInputEnabled(value); }
    void InputBusEventListener(const StoryCaterpillarGameInputEvent&) { CompleteRound(false); }

    Ref<StoryCaterpillarGamePlayer> _player;
    Ref<StoryCaterpillarGameInput> _inputController;
    Ref<StoryCaterpillarGameHint> _hint;
    Ref<StoryCaterpillarGameCheckpoints> _checkpoints;
    Ref<StoryCaterpillarGameCaterpillarController> _caterpillarController;
    Ref<StoryPhrase> _introPhrase;
    /// Kept for the scene; the game ends without a line.
    Ref<StoryPhrase> _outroPhrase;
    Inject<EventBus> _eventBus;
    Inject<TovuSplineGraph> _graph;
    std::optional<PromiseCompletionSource<bool>> _roundWon;
    bool _moved = false;

    BOOST_DESCRIBE_CLASS(StoryCaterpillarGameGameplay, (StoryMiniGameGameplay), (), (),
                         (_player, _inputController, _hint, _checkpoints, _caterpillarController, _introPhrase,
                          _outroPhrase, _eventBus, _graph))
};

} // namespace Ruridid::Story::MiniGames::CaterpillarGame
