/*
 * Taps and drag steps become points on the ground and travel over the event bus to three
 * listeners: the marker, the hero's walk and the running round. The walk plans a way through the
 * graph and follows it point by point, while triggers report what the hero's collider meets. A
 * checkpoint with a higher index becomes the place to return to and wins the round; a
 * caterpillar's contact climbs from caterpillar to route to controller and ends in a return to
 * that place. Initialize has to run before StartGame, since a return needs a current checkpoint.
 * Walking, crawling and returning are coroutines, so stopping them means cancelling promises as
 * well as clearing state.
 */
#include "story/engine/minigames/caterpillar/StoryCaterpillarGame.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "data/user/UserProfile.h"
#include "engine/animation/Tween.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/App.h"
#include "kit/PointerPlane.h"
#include "shell/events/EventBus.h"
#include "story/engine/objects/StoryHero.h"
#include "story/engine/objects/StorySound.h"

namespace Ruridid::Story::MiniGames::CaterpillarGame {
namespace {

/// Points closer than this are one place to walk to.
bool SamePlace(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    // The limit is on the squared distance, which saves a square root: about 1e-10 here means
    // points less than about 0.00001 apart.
    return glm::dot(d, d) < 9.99999944e-11f;
}

} // namespace

Vec2 StoryCaterpillarGameInput::Raycast(Vec2 screenPosition) const {
    return Vec2(RayOnPlane(_worldCamera->ScreenRay(screenPosition)));
}

void StoryCaterpillarGameInput::Send(Vec2 screenPosition) {
    // While input is off a tap is dropped, not kept for later, so neither the marker, the walk nor
    // the round hears of it.
    if (_enabled)
        _eventBus->Send(StoryCaterpillarGameInputEvent({Raycast(screenPosition), 0}));
}

void StoryCaterpillarGameClickIndicator::OnCreate() {
    _eventBus->Subscribe(this, &StoryCaterpillarGameClickIndicator::LabyrinthInputBusEventListener);
}

void StoryCaterpillarGameClickIndicator::OnDestroy() {
    _eventBus->UnSubscribe(this, &StoryCaterpillarGameClickIndicator::LabyrinthInputBusEventListener);
}

void StoryCaterpillarGameClickIndicator::LabyrinthInputBusEventListener(const StoryCaterpillarGameInputEvent& e) {
    // The graph keeps its nodes in the maze's own space; the indicator stands in the world.
    if (const auto* node = _graph->FindClosestNode(e.worldPosition))
        RunPromise(Object(), Bind(this, &StoryCaterpillarGameClickIndicator::ShowAt),
                   _graph->GraphTransform().TransformPoint(node->data));
}

Promise<> StoryCaterpillarGameClickIndicator::ShowAt(Vec3 position) {
    _targetPosition->SetPosition(position);
    co_await _animator->RunAsync();
}

void StoryCaterpillarGamePlayerMovement::OnCreate() {
    _eventBus->Subscribe(this, &StoryCaterpillarGamePlayerMovement::LabyrinthInputBusEventListener);
}

void StoryCaterpillarGamePlayerMovement::OnDestroy() {
    _eventBus->UnSubscribe(this, &StoryCaterpillarGamePlayerMovement::LabyrinthInputBusEventListener);
}

void StoryCaterpillarGamePlayerMovement::Enable() {
    // A target left from before would otherwise set the hero walking as soon as the loop starts.
    _target.reset();
    RunPromise(Object(), Bind(this, &StoryCaterpillarGamePlayerMovement::LifeCycle));
}

void StoryCaterpillarGamePlayerMovement::Stop() {
    // The loop goes first: cut off after its step, it would plan a way from a tap still pending and walk on.
    CancelPromise(Object(), Bind(this, &StoryCaterpillarGamePlayerMovement::LifeCycle));
    // The step in progress is a tween awaited under this token, so cancelling the token is what
    // halts the hero between two points.
    _token.Cancel();
    _wayPoints = {};
    _target.reset();
    // The cancelled loop no longer reaches its own update of the animator, so the walking
    // animation has to be ended here.
    _animator->SetValue(false);
}

// Each turn of the loop takes at most one way point, and a pending tap is looked at only between
// steps. Several taps during one step overwrite each other in _target, so the last one decides the
// next way.
Promise<> StoryCaterpillarGamePlayerMovement::LifeCycle() {
    for (;;) {
        // The exchange empties _target as it reads it, so one tap is planned once. It comes before
        // the test for nodes, so a tap on an empty graph is used up too.
        if (const auto target = std::exchange(_target, std::nullopt); target && !_graph->GetGraph().nodes.empty()) {
            _graph->FindWay(Position(), *target, _way);
            UpdateWayPoints();
        }
        Vec3 wayPoint;
        const bool found = TryGetNextWayPoint(Position(), wayPoint);
        _animator->SetValue(found);
        if (!found) {
            // With nothing to walk to, the loop must give up control here; otherwise it would spin
            // without end and no tap could arrive.
            co_await Promise<>::Yield();
            continue;
        }
        UpdateDirection(wayPoint.x - Position().x);
        // The time follows from the distance, so the pace is the same on long and short stretches:
        // 10 units at a velocity of 5 take 2 seconds.
        const float seconds = glm::distance(Position(), wayPoint) / _velocity;
        co_await ToPromise(Tween::Move(Object(), wayPoint, seconds)).WithToken(_token);
        _animator->SetValue(true);
    }
}

void StoryCaterpillarGamePlayerMovement::UpdateWayPoints() {
    // The rest of the old way is dropped even if the new one has fewer than two nodes; the hero
    // then stops where the last step ended.
    _wayPoints = {};
    if (_way.size() < 2)
        return;
    // The way's nodes lie in the maze's own space, and the hero walks in the world's: a maze that is moved or scaled
    // on the page would otherwise send the hero beside its paths.
    for (const auto* step : _way)
        if (const Vec3 point = _graph->GraphTransform().TransformPoint(step->node->data); !SamePlace(point, Position()))
            _wayPoints.push(point);
}

// Skips queued points at the hero's own place, which would make steps of no length. When the queue
// runs out, `point` is set to the current position and the result is false.
bool StoryCaterpillarGamePlayerMovement::TryGetNextWayPoint(Vec3 current, Vec3& point) {
    while (!_wayPoints.empty()) {
        point = _wayPoints.front();
        _wayPoints.pop();
        if (!SamePlace(point, current))
            return true;
    }
    point = current;
    return false;
}

void StoryCaterpillarGamePlayerMovement::UpdateDirection(float dx) {
    constexpr float tiny = std::numeric_limits<float>::denorm_min();
    // A step straight up or down has a dx of 0 and keeps the side the hero faced before. From x =
    // 3 to x = 1, dx is -2 and the sprite is mirrored.
    if (dx < -tiny || dx > tiny) {
        const Vec3 scale = Object().LocalScale();
        _sprite->SetLocalScale(Vec3(dx < 0 ? -1 : 1, scale.y, scale.z));
    }
}

void StoryCaterpillarGamePlayer::SetActive(bool value) {
    GetCollider().SetEnabled(value);
    if (value)
        _movement->Enable();
    else
        _movement->Stop();
}

Promise<> StoryCaterpillarGamePlayer::ReturnToCheckpoint(Vec3 position) {
    // The gameplay listens to this and shuts the input, so taps made during the return are
    // dropped.
    moveAbilityChanged(false);
    _movement->Stop();
    _loseSound->Play();
    co_await _visibleAnimator->SetValueAsync(false);
    // The move waits until the hiding has finished, so the jump across the labyrinth is not seen.
    Object().SetPosition(position);
    co_await _visibleAnimator->SetValueAsync(true);
    // Enable clears the pending target, so it comes before the input opens again; the other way
    // round, it could wipe out a fresh tap.
    _movement->Enable();
    moveAbilityChanged(true);
}

void StoryCaterpillarGamePlayerLoader::OnCreate() {
    const bool boy = _userProfile->GetUserData().GetGender() == UserGender::Male;
    _renderer->image = boy ? _boySprite : _girlSprite;
}

void StoryCaterpillarGameInstaller::InstallBindings(Container& container) {
    // The scene being loaded is not yet the world's, so its camera is looked for beside the installer first.
    SceneObject* root = &Object();
    // Climbs to the topmost object, so that the search below covers the whole tree the installer
    // belongs to.
    while (root->Parent())
        root = root->Parent();
    Camera* camera = nullptr;
    for (Camera* each : root->FindAllInChildren<Camera>())
        if (!camera && each->Object().Tag() == _worldCameraTag)
            camera = each;
    // The tree's own camera wins, and the first one found if several carry the tag; the search by
    // tag alone is the fallback.
    if (!camera)
        camera = CameraByTag(_worldCameraTag);
    if (!camera)
        throw ContentError("no camera is tagged " + _worldCameraTag);
    container.BindInstance(*camera);
    container.BindInstance(*_labyrinthGraph);
}

void StoryCaterpillarGameCheckpoint::OnTriggerEnter(Collider& other) {
    // The hero is known by its loader component; anything else that enters, such as a caterpillar,
    // leaves the checkpoint armed.
    if (!other.Object().Find<StoryCaterpillarGamePlayerLoader>())
        return;
    reached(*this);
    // Switched off after the first touch, so walking back over the spot raises nothing; Initialize
    // switches it on again.
    GetCollider().SetEnabled(false);
}

void StoryCaterpillarGameCheckpoints::Validate() {
    // Both CheckOrder and Initialize take the front of the list without testing it, so an empty
    // list has to be refused here.
    if (_checkpoints.empty())
        throw ContentError("a labyrinth needs a checkpoint where the hero starts");
}

// For each checkpoint between the first and the last, searches the graph from the start with the
// connections near that checkpoint closed. With indices 0, 1, 2 and 3 it closes 1 and looks for 2
// and 3, then closes 2 and looks for 3. Skipping matters because a lower index touched later is
// ignored, which would leave the game a step short.
void StoryCaterpillarGameCheckpoints::CheckOrder(const TovuSplineGraph& graph, float reach) const {
    using Node = TovuSplineGraph::Node;
    std::vector<const StoryCaterpillarGameCheckpoint*> ordered;
    for (const Ref<StoryCaterpillarGameCheckpoint>& checkpoint : _checkpoints)
        ordered.push_back(checkpoint.Get());
    // The list may be in any order in the scene; checkpoints with equal indices keep their order
    // from the list.
    std::ranges::stable_sort(ordered, {}, &StoryCaterpillarGameCheckpoint::Index);
    const auto world = [&](const Node& node) { return Vec2(graph.GraphTransform().TransformPoint(node.data)); };
    const auto near = [&](Vec2 a, Vec2 b, const StoryCaterpillarGameCheckpoint& checkpoint) {
        const Vec2 at(checkpoint.Position());
        const Vec2 along = b - a;
        // The share is how far along a to b the nearest point lies, clamped so that it stays on
        // the stretch. For a = (0, 0), b = (4, 0) and a checkpoint at (5, 1) it is 20 / 16 = 1.25,
        // clamped to 1, and the distance is measured from b: about 1.41. A stretch of no length
        // gives 0, which avoids dividing by zero.
        const float share = glm::dot(along, along) > 0 ? glm::dot(at - a, along) / glm::dot(along, along) : 0;
        return glm::distance(a + along * std::clamp(share, 0.f, 1.f), at) <= reach;
    };
    const Node* start = graph.FindClosestNode(ordered.front()->Position());
    // A graph without nodes or a single checkpoint leaves no order to check.
    if (!start || ordered.size() < 2)
        return;
    // Past each checkpoint in turn no later one may be reached with that checkpoint's stretch of path shut.
    for (size_t shut = 1; shut + 1 < ordered.size(); ++shut) {
        // Nodes enter `seen` when they are queued, so none is visited twice and the search ends
        // even where paths form loops.
        std::vector<const Node*> waiting{start}, seen{start};
        while (!waiting.empty()) {
            const Node* node = waiting.back();
            waiting.pop_back();
            for (size_t later = shut + 1; later < ordered.size(); ++later)
                if (near(world(*node), world(*node), *ordered[later]))
                    throw ContentError(Format("the checkpoint {0} can be reached without passing {1}",
                                              ordered[later]->Object().Name(), ordered[shut]->Object().Name()));
            for (const auto& connection : node->connections) {
                const Node* next = connection.node;
                // The whole connection is tested, not just its ends: a path that brushes the shut
                // checkpoint halfway is closed although both its nodes lie out of reach.
                if (std::ranges::find(seen, next) != seen.end() || near(world(*node), world(*next), *ordered[shut]))
                    continue;
                seen.push_back(next);
                waiting.push_back(next);
            }
        }
    }
}

void StoryCaterpillarGameCheckpoints::Initialize() {
    _currentCheckpoint = _checkpoints.front();
    for (const Ref<StoryCaterpillarGameCheckpoint>& checkpoint : _checkpoints) {
        // The handler is attached before Initialize switches the collider on, so a contact cannot
        // come in unheard.
        checkpoint->reached += Bind(this, &StoryCaterpillarGameCheckpoints::CheckpointOnReached);
        if (checkpoint->Index() < _currentCheckpoint->Index())
            _currentCheckpoint = checkpoint;
        checkpoint->Initialize();
    }
}

void StoryCaterpillarGameCheckpoints::CheckpointOnReached(StoryCaterpillarGameCheckpoint& checkpoint) {
    // Progress only goes forward: with 2 current, touching 1 or 2 changes nothing. This also keeps
    // the starting checkpoint, whose collider is on as well, from counting as a step.
    if (!_currentCheckpoint || _currentCheckpoint->Index() >= checkpoint.Index())
        return;
    _currentCheckpoint = &checkpoint;
    _effect->SetPosition(checkpoint.Position());
    RunPromise(Object(), Bind(_effect.Get(), &StoryMiniGameRightAnswerEffect::PlayAsync));
    reached();
}

Promise<> StoryCaterpillarGameCaterpillar::MoveTo(Vec3 target) {
    // The picture is flipped for a crawl to the right and left as drawn for one to the left or
    // straight up or down.
    _renderer->flipX = Object().Position().x < target.x;
    while (glm::distance(Object().Position(), target) > minDistance) {
        const Vec3 at = Object().Position();
        // The last step is cut to the distance left, so the caterpillar doesn't overshoot and turn
        // back. At speed 2 and a frame of 0.02 seconds a step is 0.04; with 0.03 left it moves
        // 0.03. The loop's condition keeps that distance above minDistance, so normalize is not
        // given a zero vector.
        const float step = std::min(_speed * Time::Delta(), glm::distance(at, target));
        Object().SetPosition(at + glm::normalize(target - at) * step);
        co_await Timeline::SkipFrame();
    }
}

void StoryCaterpillarGameCaterpillar::SetAnimation(bool value) {
    _animator->SetValue(value);
}

void StoryCaterpillarGameCaterpillar::OnTriggerEnter(Collider& other) {
    if (other.Object().Find<StoryCaterpillarGamePlayer>())
        contacted();
}

// Measures each point from the first one, and a single point more than 0.01 away is enough. An
// empty list skips the loop, so front() is not called on it, and the result is false.
bool StoryCaterpillarGameCaterpillarRoute::IsMoving() const {
    for (const Ref<SceneObject>& point : _points)
        if (glm::distance(point->Position(), _points.front()->Position()) >
            StoryCaterpillarGameCaterpillar::minDistance)
            return true;
    return false;
}

void StoryCaterpillarGameCaterpillarRoute::Validate() {
    if (!IsMoving())
        throw ContentError("a caterpillar's route needs two points further apart than it counts as arriving");
}

void StoryCaterpillarGameCaterpillarRoute::OnCreate() {
    _caterpillar->contacted += Bind(this, &StoryCaterpillarGameCaterpillarRoute::InvokeContact);
}

void StoryCaterpillarGameCaterpillarRoute::OnDestroy() {
    if (_caterpillar)
        _caterpillar->contacted -= Bind(this, &StoryCaterpillarGameCaterpillarRoute::InvokeContact);
}

void StoryCaterpillarGameCaterpillarRoute::StartMovement() {
    RunPromise(Object(), Bind(this, &StoryCaterpillarGameCaterpillarRoute::Move));
    _caterpillar->SetAnimation(true);
}

void StoryCaterpillarGameCaterpillarRoute::StopMovement() {
    CancelPromise(Object(), Bind(this, &StoryCaterpillarGameCaterpillarRoute::Move));
    _caterpillar->SetAnimation(false);
}

Promise<> StoryCaterpillarGameCaterpillarRoute::Move() {
    // A route with nowhere to go would arrive everywhere at once, again and again within one frame: it stands still.
    if (!IsMoving()) {
        // Nothing keeps the source to complete it, so the wait lasts until StopMovement cancels
        // the promise.
        co_await PromiseCompletionSource<>().promise;
        co_return;
    }
    for (;;)
        for (const Ref<SceneObject>& point : std::vector(_points))
            co_await _caterpillar->MoveTo(point->Position());
}

void StoryCaterpillarGameCaterpillarController::StartMovement() {
    for (const Ref<StoryCaterpillarGameCaterpillarRoute>& route : _routes) {
        // Contacts are passed on only between StartMovement and StopMovement, which must come in
        // pairs to keep one subscription per route.
        route->caterpillarContacted += Bind(this, &StoryCaterpillarGameCaterpillarController::ReportContact);
        route->StartMovement();
    }
}

void StoryCaterpillarGameCaterpillarController::StopMovement() {
    for (const Ref<StoryCaterpillarGameCaterpillarRoute>& route : _routes) {
        route->caterpillarContacted -= Bind(this, &StoryCaterpillarGameCaterpillarController::ReportContact);
        route->StopMovement();
    }
}

Promise<> StoryCaterpillarGameHint::Play() {
    co_await _indicator->ShowAt(_finalPoint->Position());
}

void StoryCaterpillarGameGameplay::OnCreate() {
    _eventBus->Subscribe(this, &StoryCaterpillarGameGameplay::InputBusEventListener);
    _player->moveAbilityChanged += Bind(this, &StoryCaterpillarGameGameplay::EnableControls);
}

void StoryCaterpillarGameGameplay::OnDestroy() {
    _eventBus->UnSubscribe(this, &StoryCaterpillarGameGameplay::InputBusEventListener);
    if (_player)
        _player->moveAbilityChanged -= Bind(this, &StoryCaterpillarGameGameplay::EnableControls);
}

// Two circles touch when their centres are no further apart than the sum of their radii. The
// largest sum serves for all checkpoints: a hero of 0.5 with checkpoints of 0.3 and 0.8 gives 1.3.
// Colliders of another shape add nothing.
float StoryCaterpillarGameGameplay::Reach() const {
    const auto* hero = dynamic_cast<const CircleCollider*>(&_player->GetCollider());
    const float own = hero ? hero->radius : 0;
    float reach = own;
    for (const Ref<StoryCaterpillarGameCheckpoint>& checkpoint : _checkpoints->Checkpoints())
        if (const auto* circle = dynamic_cast<const CircleCollider*>(&checkpoint->GetCollider()))
            reach = std::max(reach, own + circle->radius);
    return reach;
}

int StoryCaterpillarGameGameplay::Initialize() {
    // Checked first, so a labyrinth with a wrong order throws before any handler is attached or
    // collider switched on.
    _checkpoints->CheckOrder(*_graph, Reach());
    _checkpoints->Initialize();
    _checkpoints->reached += Bind(this, [this] { CompleteRound(true); });
    _caterpillarController->caterpillarContacted +=
        Bind(this, &StoryCaterpillarGameGameplay::ReturnPlayerToLastCheckpoint);
    // The hero starts at the first checkpoint, so it is no step: four checkpoints make three
    // steps.
    return _checkpoints->Count() - 1;
}

Promise<> StoryCaterpillarGameGameplay::StartGame() {
    // The caterpillars already crawl during the intro, but can't send the hero back yet: its
    // collider stays off until SetActive below.
    _caterpillarController->StartMovement();
    co_await CommentProvider().PlayPhraseAsync(_introPhrase);
    _inputController->SetInputEnabled(true);
    _player->SetActive(true);
    _hint->Run();
}

// The round ends with whichever comes first: a new checkpoint gives 1, a tap or drag step gives 0.
// A fresh source is made for each round, since a promise can be completed only once.
Promise<int> StoryCaterpillarGameGameplay::PlayRound() {
    const Promise<bool> won = _roundWon.emplace().promise;
    CommentProvider().RunHint();
    const bool result = co_await won;
    CommentProvider().StopHint();
    // The exchange lets just the first round to end stop the marker's hint; later rounds find
    // _moved already true.
    if (!std::exchange(_moved, true))
        _hint->Stop();
    co_return result ? 1 : 0;
}

Promise<> StoryCaterpillarGameGameplay::FinishGame() {
    // The contacts are cut off first, so no new return can begin while the hero is being switched
    // off.
    _caterpillarController->StopMovement();
    _inputController->SetInputEnabled(false);
    _player->SetActive(false);
    co_await Timeline::SkipFrame();
}

void StoryCaterpillarGameGameplay::ReturnPlayerToLastCheckpoint() {
    RunPromise(Object(), Bind(this, &StoryCaterpillarGameGameplay::ReturnPlayer));
}

Promise<> StoryCaterpillarGameGameplay::ReturnPlayer() {
    // The position is read once, as the return begins, and passed by value, so the destination
    // stays fixed while the hero fades out.
    co_await _player->ReturnToCheckpoint(_checkpoints->CurrentCheckpointPosition());
}

} // namespace Ruridid::Story::MiniGames::CaterpillarGame
