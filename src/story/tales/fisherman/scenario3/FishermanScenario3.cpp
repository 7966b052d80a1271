/*
 * Runs the octopus chapter: the castle, the fight in the arena, the talk after it, the castle
 * again, the close view and the shard game. In the fight the arena controller draws a waypoint,
 * moves the octopus there and lets a tap race against a timer. The waypoint reports a tap through
 * its clicked event, which sets the controller's hit flag, and that flag decides whether the round
 * counts.
 */
#include "story/tales/fisherman/scenario3/FishermanScenario3.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "core/async/UiAwaiting.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/DrawScope.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryMenu.h"
#include "story/engine/objects/StoryObjects.h"

namespace Ruridid::Story::Fisherman::Scenario3 {

Promise<> FishermanStoryOctopus::Phrase(Ref<StoryPhrase> phrase) {
    co_await _speaker->Phrase(phrase);
}

Promise<> FishermanStoryOctopus::MoveTo(Vec3 position) {
    // The position changes only between the two awaited animations, so the octopus is not seen
    // sliding from spot to spot.
    co_await _moveAnimator->SetValueAsync(false);
    _sorting->order = _gameSortingOrder;
    Object().SetPosition(position);
    co_await _moveAnimator->SetValueAsync(true);
}

Promise<> FishermanStoryOctopus::Hit() {
    co_await _hitAnimator->RunAsync();
}

Promise<> FishermanStoryOctopus::PlayFinal() {
    // No return to true follows, so the octopus stays in this state after the fight.
    co_await _moveAnimator->SetValueAsync(false);
}

void FishermanStoryOctopusWaypoint::Validate() {
    // Collider() fetches the collider without a check of its own and relies on this one.
    if (!Object().Find<Ruridid::Collider>())
        throw ContentError(Format("{0} has no collider to be tapped", Object().Path()));
}

Vec3 FishermanStoryOctopusWaypoint::Position() const {
    return Object().Position();
}

Ruridid::Collider& FishermanStoryOctopusWaypoint::Collider() const {
    return Object().Get<Ruridid::Collider>();
}

void FishermanStoryOctopusWaypoint::SetColliderActive(bool value) {
    Collider().SetEnabled(value);
}

Promise<> FishermanStoryOctopusWaypoint::WaitForClick() {
    SetColliderActive(true);
    Promise<> click = WaitClick(Collider());
    // When the timer wins, the wait is cancelled and the lines after the co_await do not run; this
    // callback then turns the collider off.
    click.WithTerminate(Bind(this, [this] { SetColliderActive(false); }));
    co_await click;
    clicked();
    SetColliderActive(false);
}

void FishermanStoryOctopusArenaController::Validate() {
    // The octopus has to come up somewhere: an arena without a spot could never be played.
    if (_waypoints.empty())
        throw ContentError(Format("The octopus's arena {0} has no spot to show at", Object().Path()));
}

void FishermanStoryOctopusArenaController::Hit() {
    _hit = true;
}

Promise<> FishermanStoryOctopusArenaController::WaitOnPoint() {
    co_await Timeline::Delay(_onPointStayDuration);
}

FishermanStoryOctopusWaypoint& FishermanStoryOctopusArenaController::GetRandomWaypoint() {
    const int count = int(_waypoints.size());
    // Draws again while the spot equals the last one. With three spots and 1 used last, draws of
    // 1, 1, 2 give 2.
    int index = Random::Shared().Range(0, count);
    // A single spot is used every round: there is no other to draw.
    while (count > 1 && index == _lastPointIndex)
        index = Random::Shared().Range(0, count);
    _lastPointIndex = index;
    return *_waypoints[size_t(index)];
}

Promise<> FishermanStoryOctopusArenaController::PlayFight() {
    co_await _hint->Play();
    _hint->Run();
    // A miss costs a pass but no round: with three rounds, hit, miss, hit, hit takes four passes,
    // and there is no limit on misses.
    while (_roundsCompleted < _rounds) {
        // Cleared before each race, or an earlier hit would count again after a miss.
        _hit = false;
        FishermanStoryOctopusWaypoint& waypoint = GetRandomWaypoint();
        co_await _octopus->MoveTo(waypoint.Position());
        // Subscribed before the wait starts and removed after it. A spot can come up again, and a
        // handler left behind would pile up there.
        waypoint.clicked += Bind(this, &FishermanStoryOctopusArenaController::Hit);
        // The first to finish cancels the other. The result is not read, since _hit already tells
        // which one won.
        co_await PromiseAnyWithCancelOthers(Object(), {Bind(&waypoint, &FishermanStoryOctopusWaypoint::WaitForClick),
                                                       Bind(this, &FishermanStoryOctopusArenaController::WaitOnPoint)});
        waypoint.clicked -= Bind(this, &FishermanStoryOctopusArenaController::Hit);
        if (_hit) {
            // The hint pauses while the hit animation plays, and starts anew for the next round.
            _hint->Stop();
            ++_roundsCompleted;
            co_await _octopus->Hit();
            _hint->Run();
        }
    }
    _hint->Stop();
    co_await _octopus->PlayFinal();
    co_await _effect->PlayAsync();
}

void FishermanStoryScenarioInstaller::InstallBindings(Container& container) {
    namespace Ids = FishermanStoryScenarioBindings;
    BindByType(container, _mirror, _octopus);
    BindPhrasesByName(container, *this);
    BindByName(container, *this, {Ids::oldCouple});
}

} // namespace Ruridid::Story::Fisherman::Scenario3

namespace Ruridid::Story::Fisherman {

Promise<> FishermanStoryScenario3::PlaySequence() {
    // The close view gets its menu before the first tap, though it is played only after the second
    // castle branch.
    CloseViewMenu().SetModel(*_mirrorMenu);
    co_await _castleFirst.WaitForClickAndPlay();
    co_await _octopusArena->PlayFight();
    co_await _afterGame->Play();
    co_await _castleSecond.WaitForClickAndPlay();
    co_await CloseViewMenu().Play();
    co_await _shardGame->Play();
}

} // namespace Ruridid::Story::Fisherman
