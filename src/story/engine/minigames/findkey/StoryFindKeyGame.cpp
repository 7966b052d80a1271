/*
 * Plays a search for keys hidden under things that can be dragged aside. The gameplay gives every
 * key the two points of its flight, and once the intro line is over it lets the things be dragged.
 * Each round waits for one key from those left, sends it flying and scores 1, so the number of
 * keys is the total. The flight runs on the key itself, and the next round can begin while it is
 * still in the air.
 */
#include "story/engine/minigames/findkey/StoryFindKeyGame.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "core/async/TweenAwaiter.h"
#include "core/async/UiAwaiting.h"
#include "core/components/ParticlesTrigger.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "kit/dragdrop/DragDrop.h"
#include "story/engine/chapter/StoryFork.h"
#include "story/engine/objects/StorySound.h"

namespace Ruridid::Story::MiniGames::FindKeyGame {

void StoryFindKeyGameKeyTween::Initialize(Vec2 measurePosition, Vec2 centerPosition) {
    _measurePosition = measurePosition;
    _centerPosition = centerPosition;
}

void StoryFindKeyGameKeyTween::OnDestroy() {
    Tween::KillAll(Object());
}

// The two halves of each PromiseAll share one duration and end together. With the default times
// the flight takes 0.5 + 1 + 0.5 = 2 seconds.
Promise<> StoryFindKeyGameKeyTween::Take() {
    co_await PromiseAll(Object(), {Bind(this, &StoryFindKeyGameKeyTween::MoveToCenter),
                                   Bind(this, &StoryFindKeyGameKeyTween::RotateProperly)});
    _winSound->Play();
    _effect->SetEnabled(true);
    co_await Timeline::Delay(_onCenterStayDuration);
    _effect->SetEnabled(false);
    co_await PromiseAll(Object(), {Bind(this, &StoryFindKeyGameKeyTween::MoveToMeasure),
                                   Bind(this, &StoryFindKeyGameKeyTween::DecreaseScale)});
}

Promise<> StoryFindKeyGameKeyTween::MoveToCenter() {
    co_await Tween::Move(Object(), Vec3(_centerPosition, 0), _toCenterFlyDuration);
}

Promise<> StoryFindKeyGameKeyTween::RotateProperly() {
    co_await Tween::Rotate(Object(), Vec3(0), _toCenterFlyDuration);
}

Promise<> StoryFindKeyGameKeyTween::MoveToMeasure() {
    co_await Tween::Move(Object(), Vec3(_measurePosition, 0), _toMeasureFlyDuration);
}

Promise<> StoryFindKeyGameKeyTween::DecreaseScale() {
    // This ease holds the change back to the end: half way through, only 1/32 of the shrinking is
    // done, so the key stays visible for most of its way to the bar.
    co_await Tween::Scale(Object(), 0, _toMeasureFlyDuration).SetEase(Ease::InQuint);
}

void StoryFindKeyGameKey::Initialize(Vec2 measurePosition, Vec2 centerPosition) {
    _tween->Initialize(measurePosition, centerPosition);
}

Collider& StoryFindKeyGameKey::Collision() const {
    return Object().Get<Collider>();
}

Promise<> StoryFindKeyGameKey::WaitActivate() {
    co_await WaitClick(Collision());
    Activate();
}

void StoryFindKeyGameKey::Pick() {
    // Raised before the flight starts, so the key is not drawn under the things it passes.
    _sorting->order = _pickedSortOrder;
    RunPromise(Object(), Bind(this, &StoryFindKeyGameKey::Take));
}

Promise<> StoryFindKeyGameKey::Take() {
    co_await _tween->Take();
}

void StoryFindKeyGameDragThing::Initialize(const Rect& bounds) {
    _bounds = bounds;
    // The border and both handlers are in place before dragging is switched on, so even the first
    // drag has its start recorded.
    _dragDrop->beginDrag += Bind(this, &StoryFindKeyGameDragThing::OnBeginDrag);
    _dragDrop->endDrag += Bind(this, &StoryFindKeyGameDragThing::OnEndDrag);
    _dragDrop->SetEnabled(true);
    _dragDropPosition->SetEnabled(true);
}

Vec3 StoryFindKeyGameDragThing::Position() const {
    // A thing that glides after the finger is where it is going.
    return _dragDropPosition ? _dragDropPosition->GetPosition() : Object().Position();
}

void StoryFindKeyGameDragThing::OnBeginDrag(const DragDropEventArgs&) {
    _thingPlace->SetPosition(Position());
}

void StoryFindKeyGameDragThing::OnEndDrag(const DragDropEventArgs&) {
    const Vec3 at = Position();
    // The comparisons are strict and look at the thing's position, not its edges: with a border
    // from -4 to 4 along x, a thing at 3.9 may stay and one at exactly 4 goes back.
    const bool inside = at.x > _bounds.min.x && at.x < _bounds.max.x && at.y > _bounds.min.y && at.y < _bounds.max.y;
    if (!inside)
        _dragDrop->SetPosition(_thingPlace->Position());
}

void StoryFindKeyGameThingsController::Initialize() {
    for (const Ref<StoryFindKeyGameDragThing>& thing : _things)
        thing->Initialize(_border);
}

int StoryFindKeyGameGameplay::Initialize() {
    // Rounds shorten this copy, while `_keys` keeps the full set.
    _selection = _keys;
    for (const Ref<StoryFindKeyGameKey>& key : _keys)
        key->Initialize(Vec2(_measurePosition->Position()), Vec2(_pickedKeyPosition->Position()));
    return int(_keys.size());
}

Promise<> StoryFindKeyGameGameplay::StartGame() {
    co_await CommentProvider().PlayPhraseAsync(_introPhrase);
    _thingsController->Initialize();
    // Started without waiting, so the first round does not depend on how long the scene's action
    // lasts.
    RunPromise(Object(), Bind(this, &StoryFindKeyGameGameplay::PlayOnSceneAction));
}

Promise<> StoryFindKeyGameGameplay::PlayOnSceneAction() {
    if (_onSceneAction)
        co_await _onSceneAction->Play();
}

Promise<int> StoryFindKeyGameGameplay::PlayRound() {
    co_await Timeline::SkipFrame();
    // Started anew each round, so the hint's delay counts from the last key found.
    CommentProvider().RunHint();
    const Ref<StoryFindKeyGameKey> key = co_await PromiseAnyGetResult(&Object(), _selection);
    CommentProvider().StopHint();
    key->Pick();
    // A picked key leaves the selection, otherwise it could be tapped in flight and score twice.
    std::erase(_selection, key);
    co_return 1;
}

Promise<> StoryFindKeyGameGameplay::FinishGame() {
    // Nothing awaits the last key's flight, so this pause gives it time on screen before the
    // branch moves on.
    co_await Timeline::Delay(1.5f);
}

} // namespace Ruridid::Story::MiniGames::FindKeyGame
