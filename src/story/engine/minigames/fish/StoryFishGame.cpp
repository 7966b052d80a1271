/*
 * Plays a pond where every fish has to be tapped once. StartGame sets the fish swimming before the
 * intro line and turns on the water rings after it, and each round then waits for one fish, scores
 * 1 and lets it leave on its own. The list of fish is never shortened: a caught fish is kept out
 * of later rounds by its collider, which MoveOut switches off. The rings run their own endless
 * loops until FinishGame hides them.
 */
#include "story/engine/minigames/fish/StoryFishGame.h"

#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "core/async/UiAwaiting.h"
#include "core/components/ParticlesTrigger.h"
#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/render/Sprite.h"
#include "story/engine/chapter/StoryFork.h"
#include "story/engine/objects/StorySound.h"

namespace Ruridid::Story::MiniGames::FishGame {

Body& StoryFishGameFish::Rigidbody() const {
    return Object().Get<Body>();
}

Collider& StoryFishGameFish::Collision() const {
    return Object().Get<Collider>();
}

void StoryFishGameFish::FaceVelocity(float x) {
    // The picture looks left; it is mirrored to look right.
    _renderer->flipX = x > 0;
}

void StoryFishGameFish::Initialize(float maxDistance) {
    _disappearDistance = maxDistance;
    Body& body = Rigidbody();
    body.simulated = true;
    // Even odds for left or right, with no motion along y; the facing is set from the result, so
    // it has to follow this line.
    body.velocity = Random::Shared().Value() > 0.5f ? Vec2(-_speed, 0) : Vec2(_speed, 0);
    FaceVelocity(body.velocity.x);
}

void StoryFishGameFish::OnCollisionEnter(Collider&) {
    // Told after the physics step, so the velocity is already the one after the bounce.
    FaceVelocity(Rigidbody().velocity.x);
}

Promise<> StoryFishGameFish::WaitActivate() {
    co_await WaitClick(Collision());
    _clickSound->Play();
    _animator->Run();
    activated();
}

Promise<> StoryFishGameFish::MoveOut() {
    // Off for good: the fish takes no second tap, and the banks cannot turn it back on its way
    // out.
    Collision().SetEnabled(false);
    Rigidbody().velocity = Vec2(0);
    co_await Timeline::Delay(_moveOutDelay);
    // Away from the middle of the pond along x; a fish caught right in the middle has nowhere to go.
    const float x = Object().LocalPosition().x;
    const Vec2 direction(x > 0 ? 1.f : x < 0 ? -1.f : 0.f, 0);
    if (direction.x != 0)
        FaceVelocity(direction.x);
    // The direction is 1 or -1 here, so the default speeds give 3 * 9 = 27 units a second.
    Rigidbody().velocity = direction * _speed * _moveOutSpeed;
    for (;;) {
        const Vec3 at = Object().Position();
        // Measured from the world's origin over both axes: with a limit of 12, a fish at (11, 4)
        // is 11.7 away and swims on, and at (11, 5) it is 12.1 away and goes.
        if (glm::length(Vec2(at.x, at.y)) >= _disappearDistance)
            break;
        co_await Timeline::SkipFrame();
    }
    Object().SetActive(false);
}

void StoryFishGameWaterRing::Init(Vec2 innerRange, Vec2 outerRange) {
    _innerRange = innerRange;
    _outerRange = outerRange;
}

void StoryFishGameWaterRing::StartEffect() {
    RunPromise(Object(), Bind(this, &StoryFishGameWaterRing::Run));
}

void StoryFishGameWaterRing::StopEffect() {
    // The loop is cancelled first, as it could otherwise switch the effect on again; it may be cut
    // off while the ring shows, hence the explicit switch off.
    CancelPromise(Object(), Bind(this, &StoryFishGameWaterRing::Run));
    _effect->SetEnabled(false);
}

float StoryFishGameWaterRing::GetRandomCoord(float from, float to) {
    // The arguments are full widths, so they are halved to distances from the centre: 2 and 8 give
    // a value from 1 to 4, and the sign is drawn afterwards.
    const float value = Random::Shared().Range(from / 2, to / 2);
    return Random::Shared().Value() > 0.5f ? -value : value;
}

Vec2 StoryFishGameWaterRing::GetRandomPosition() const {
    return {GetRandomCoord(_innerRange.x, _outerRange.x), GetRandomCoord(_innerRange.y, _outerRange.y)};
}

void StoryFishGameWaterRing::SetRingVisible(bool value) {
    if (value) {
        // Moved before it is switched on, so the ring does not flash at its old spot.
        const Vec2 at = GetRandomPosition();
        Object().SetPosition(Vec3(at.x, at.y, 0));
    }
    _effect->SetEnabled(value);
}

Promise<> StoryFishGameWaterRing::Run() {
    for (;;) {
        // Each ring draws its own delay, so rings started together drift apart. By default one
        // comes back every 2 to 3 seconds, 1 of them visible.
        co_await Timeline::Delay(Random::Shared().Range(_minDelay, _maxDelay));
        SetRingVisible(true);
        co_await Timeline::Delay(_showTime);
        _effect->SetEnabled(false);
    }
}

void StoryFishGameWaterEffects::Show() {
    for (const Ref<StoryFishGameWaterRing>& ring : _rings) {
        // The zones have to be set before the loop starts, because it picks its spots from them.
        ring->Init(_innerZoneSize, _outerZoneSize);
        ring->StartEffect();
    }
    _stoneRing->SetEnabled(true);
}

void StoryFishGameWaterEffects::Hide() {
    for (const Ref<StoryFishGameWaterRing>& ring : _rings)
        ring->StopEffect();
    _stoneRing->SetEnabled(false);
}

int StoryFishGameGameplay::Initialize() {
    return int(_fishes.size());
}

Promise<> StoryFishGameGameplay::StartGame() {
    for (const Ref<StoryFishGameFish>& fish : _fishes)
        fish->Initialize(_fishDisappearDistance);
    co_await CommentProvider().PlayPhraseAsync(_introPhrase);
    co_await Timeline::SkipFrame();
    _effects->Show();
}

Promise<int> StoryFishGameGameplay::PlayRound() {
    co_await Timeline::SkipFrame();
    CommentProvider().RunHint();
    const Ref<StoryFishGameFish> caught = co_await PromiseAnyGetResult<StoryFishGameFish>(&Object(), _fishes);
    CommentProvider().StopHint();
    // Not awaited, so another fish can be caught while this one is still leaving.
    RunPromise(Object(), Bind(caught.Get(), &StoryFishGameFish::MoveOut));
    co_return 1;
}

Promise<> StoryFishGameGameplay::FinishGame() {
    _effects->Hide();
    co_await Timeline::SkipFrame();
}

} // namespace Ruridid::Story::MiniGames::FishGame
