/*
 * Flies groups of mosquitoes back and forth and scores one step per round, ended by a catch. A
 * catch travels upward by events: the click handler calls Catch, which stops the flight and tells
 * the group; the group passes the position to the gameplay, which completes the waiting round,
 * then drops the mosquito and speeds up the rest. Turning is shared too: one mosquito passing a
 * side turns its whole group. Initialize has to run before the movement starts, since it hands out
 * the rectangle and the speed.
 */
#include "story/engine/minigames/mosquito/StoryMosquitoGame.h"

#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/App.h"

namespace Ruridid::Story::MiniGames::MosquitoGame {

// With the object at (0, 0), a width of 4 and a height of 2, the rectangle runs from (-2, 1) to
// (2, 3), so it lies wholly above the object.
Rect StoryMosquitoGameGroupBounds::GetRect() const {
    const Vec3 at = Object().Position();
    return Rect{{at.x - _width / 2, at.y + _height / 2}, {at.x + _width / 2, at.y + _height * 1.5f}};
}

void StoryMosquitoGameMosquitoMovement::Initialize(const Rect& rect) {
    _minPoint = rect.min;
    _maxPoint = rect.max;
}

void StoryMosquitoGameMosquitoMovement::Run() {
    RunPromise(Object(), Bind(this, &StoryMosquitoGameMosquitoMovement::MoveX));
    RunPromise(Object(), Bind(this, &StoryMosquitoGameMosquitoMovement::MoveY));
}

void StoryMosquitoGameMosquitoMovement::Stop() {
    CancelPromise(Object(), Bind(this, &StoryMosquitoGameMosquitoMovement::MoveX));
    CancelPromise(Object(), Bind(this, &StoryMosquitoGameMosquitoMovement::MoveY));
}

Promise<> StoryMosquitoGameMosquitoMovement::MoveX() {
    for (;;) {
        Vec3 at = Object().LocalPosition();
        at.x += speed * Time::Delta();
        Object().SetLocalPosition(at);
        co_await Timeline::SkipFrame();
        const float x = Object().Position().x;
        // The sign test raises the event just while the mosquito still heads outward. The event
        // turns the whole group, so a second mosquito past the same side is already heading back
        // and does not turn the group again.
        if ((x > _maxPoint.x && speed > 0) || (x < _minPoint.x && speed < 0))
            boundReached();
    }
}

Promise<> StoryMosquitoGameMosquitoMovement::MoveY() {
    for (;;) {
        Vec3 at = Object().LocalPosition();
        at.y += _verticalSpeed * Time::Delta();
        Object().SetLocalPosition(at);
        co_await Timeline::SkipFrame();
        const float y = Object().LocalPosition().y;
        // Turns just when heading outward, so a mosquito that is still outside a frame later keeps
        // its new direction instead of flipping to and fro.
        if (y > _maxPoint.y && _verticalSpeed > 0)
            _verticalSpeed = -_verticalSpeed;
        else if (y < _minPoint.y && _verticalSpeed < 0)
            _verticalSpeed = -_verticalSpeed;
    }
}

void StoryMosquitoGameMosquito::Initialize(const Rect& rect) {
    // The collider stays off until PlayRound turns it on, while the flight itself begins earlier,
    // in StartGame.
    _collider->SetEnabled(false);
    _clickHandler->clicked += Bind(this, &StoryMosquitoGameMosquito::Catch);
    _movement->Initialize(rect);
    _movement->boundReached += Bind(this, &StoryMosquitoGameMosquito::RelayBound);
}

void StoryMosquitoGameMosquito::Catch() {
    _caught = true;
    _animator->Run();
    _movement->Stop();
    caught(*this);
    // The group's SetClickable does not turn this back on, since it walks the list that the caught
    // mosquito has just left.
    _clickHandler->SetEnabled(false);
}

void StoryMosquitoGameMosquito::ChangeDirection() {
    _renderer->flipX = !_renderer->flipX;
    _movement->speed = -_movement->speed;
}

void StoryMosquitoGameMosquito::SetSpeed(float value) {
    // With speed at -6, a value of 4 gives -4. The value is meant as a size: a negative one would
    // reverse the direction.
    _movement->speed = _movement->speed > 0 ? value : -value;
}

void StoryMosquitoGameMosquito::SetFlip(bool value) {
    _renderer->flipX = value;
}

void StoryMosquitoGameMosquito::SetInteractive(bool value) {
    _collider->SetEnabled(value);
}

void StoryMosquitoGameMosquito::SetClickable(bool value) {
    _clickHandler->SetEnabled(value);
}

void StoryMosquitoGameMosquito::StartMovement() {
    _movement->Run();
}

// Fewer mosquitoes give a larger quotient: with the default fields, 4 of them fly at 6 / (0.5 * 4)
// = 3 and the last one at 12. The list must not be empty, or this divides by zero; Initialize and
// OnMosquitoCaught check for that first.
float StoryMosquitoGameMosquitoGroup::GroupSpeed() const {
    return _startSpeed / (_accelerationModifier * float(_mosquitoList.size()));
}

void StoryMosquitoGameMosquitoGroup::Initialize() {
    _mosquitoList = _mosquitos;
    const Rect rect = _bounds->GetRect();
    for (const Ref<StoryMosquitoGameMosquito>& mosquito : _mosquitoList) {
        mosquito->Initialize(rect);
        mosquito->caught += Bind(this, &StoryMosquitoGameMosquitoGroup::OnMosquitoCaught);
        mosquito->boundReached += Bind(this, &StoryMosquitoGameMosquitoGroup::ChangeDirection);
    }
    if (_mosquitoList.empty())
        return;
    const float groupSpeed = GroupSpeed();
    // Unless it was set before, speed is 0 here, so SetSpeed stores the negated value and a
    // positive group speed sends the whole group left.
    for (const Ref<StoryMosquitoGameMosquito>& mosquito : _mosquitoList)
        mosquito->SetSpeed(groupSpeed);
}

void StoryMosquitoGameMosquitoGroup::StartMovement() {
    for (const Ref<StoryMosquitoGameMosquito>& mosquito : _mosquitoList)
        mosquito->StartMovement();
}

void StoryMosquitoGameMosquitoGroup::SetClickable(bool value) {
    for (const Ref<StoryMosquitoGameMosquito>& mosquito : _mosquitoList)
        mosquito->SetClickable(value);
}

void StoryMosquitoGameMosquitoGroup::SetInteractive(bool value) {
    // Walks the full list, caught ones included; their click handlers stay off from Catch.
    for (const Ref<StoryMosquitoGameMosquito>& mosquito : _mosquitos)
        mosquito->SetInteractive(value);
}

void StoryMosquitoGameMosquitoGroup::ChangeDirection() {
    // Walks a copy, so the loop would survive a change of _mosquitoList on the way.
    for (const Ref<StoryMosquitoGameMosquito>& mosquito : std::vector(_mosquitoList))
        mosquito->ChangeDirection();
}

void StoryMosquitoGameMosquitoGroup::OnMosquitoCaught(StoryMosquitoGameMosquito& mosquito) {
    mosquitoCaught(mosquito.Object().Position());
    std::erase_if(_mosquitoList, [&](const auto& each) { return each.Get() == &mosquito; });
    mosquito.caught -= Bind(this, &StoryMosquitoGameMosquitoGroup::OnMosquitoCaught);
    mosquito.boundReached -= Bind(this, &StoryMosquitoGameMosquitoGroup::ChangeDirection);
    if (!_mosquitoList.empty())
        RefreshSpeed();
}

void StoryMosquitoGameMosquitoGroup::RefreshSpeed() {
    // The direction comes from each mosquito's current speed, so a plain size is passed, even when
    // _startSpeed is negative.
    const float groupSpeed = std::abs(GroupSpeed());
    for (const Ref<StoryMosquitoGameMosquito>& mosquito : _mosquitoList)
        mosquito->SetSpeed(groupSpeed);
}

int StoryMosquitoGameGameplay::Initialize() {
    int total = 0;
    for (const Ref<StoryMosquitoGameMosquitoGroup>& group : _groups) {
        // Population counts the full list, which catches do not shorten.
        total += group->Population();
        group->Initialize();
        group->mosquitoCaught += Bind(this, &StoryMosquitoGameGameplay::OnMosquitoCaught);
    }
    return total;
}

Promise<> StoryMosquitoGameGameplay::StartGame() {
    for (const Ref<StoryMosquitoGameMosquitoGroup>& group : _groups)
        group->StartMovement();
    co_await CommentProvider().PlayPhraseAsync(_introPhrase);
    for (const Ref<StoryMosquitoGameMosquitoGroup>& group : _groups)
        group->SetClickable(true);
}

Promise<int> StoryMosquitoGameGameplay::PlayRound() {
    // The source must exist before the colliders come on, or a catch would find no round to
    // complete.
    Promise<> won = _roundWon.emplace().promise;
    CommentProvider().RunHint();
    SetInteractive(true);
    co_await won;
    SetInteractive(false);
    CommentProvider().StopHint();
    co_return 1;
}

Promise<> StoryMosquitoGameGameplay::FinishGame() {
    co_await CommentProvider().PlayPhraseAsync(_outroPhrase);
}

void StoryMosquitoGameGameplay::OnMosquitoCaught(Vec3 position) {
    _effect->SetPosition(position);
    RunPromise(Object(), Bind(this, &StoryMosquitoGameGameplay::PlayEffect));
    SafeCompleteAndNull(_roundWon);
}

Promise<> StoryMosquitoGameGameplay::PlayEffect() {
    co_await _effect->PlayAsync();
}

void StoryMosquitoGameGameplay::SetInteractive(bool value) {
    for (const Ref<StoryMosquitoGameMosquitoGroup>& group : _groups)
        group->SetInteractive(value);
}

} // namespace Ruridid::Story::MiniGames::MosquitoGame
