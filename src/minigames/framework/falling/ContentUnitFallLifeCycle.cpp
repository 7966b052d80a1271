/*
 * Carries one unit from its spawn point to a catch or to the ground and reports the result. Show
 * takes the spawn point and the answer from args, OnUpdate keeps the unit on that point, and Run
 * times the drop and picks the ending. The catch sensor calls in from outside during the drop, and
 * leaves its result in _contact for Run to read.
 */
#include "minigames/framework/falling/ContentUnitFallLifeCycle.h"

#include "core/async/Timeline.h"
#include "engine/animation/Tween.h"
#include "minigames/framework/queue/ContentQueueEvents.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

void ContentUnitFallLifeCycle::Show() {
    _contact = false;
    _isCorrect = args.answer->IsCorrect();
    _contentUnit = args.answer->GetUnit();

    // The point stays busy from here until the drop in Run has ended, caught or not.
    args.spawnPoint->SetBusy(true);
    _spawnPoint = args.spawnPoint->Object();
    Object().SetPosition(_spawnPoint->Position());

    _animator->Show();
    if (args.allowSound)
        TovuAudioExtensions::Play(*_tovuAudio, _showAudio);
}

void ContentUnitFallLifeCycle::OnUpdate() {
    if (_spawnPoint)
        Object().SetPosition(_spawnPoint->Position());
}

Promise<ContentUnitLifeStatus> ContentUnitFallLifeCycle::Run() {
    co_await Timeline::Delay(_prepareDelay.Random());
    _eventBus->Send(UnitWillFallBusEvent{_contentUnit});
    _animator->Prepare();
    co_await Timeline::Delay(_prepareDuration);
    co_await DropAsync();
    args.spawnPoint->SetBusy(false);

    if (_contact && _isCorrect) {
        _eventBus->Send(SuccessArgs());
        _eventBus->Send(CorrectUnitBusEvent());
        co_return ContentUnitLifeStatus::Alive;
    }

    // A missed unit counts as a mistake only with _mistakeOnFall set; a caught one reaching this
    // line is wrong and always counts.
    if (_contact || _mistakeOnFall)
        _eventBus->Send(MistakeArgs());
    if (_contact) {
        _animator->Fail();
        // The catch stopped the drop in mid-air, so a wrong unit covers the remaining height at an
        // even speed.
        co_await ToPromise(Tween::MoveY(Object(), args.endPoint->Position().y, _failDuration).SetEase(Ease::Linear));
    } else {
        _animator->Fallen();
    }

    TovuAudioExtensions::Play(*_tovuAudio, _fallenAudio);
    co_await Timeline::Delay(_fallenDuration);
    co_await _animator->HideAsync();
    co_await Timeline::Delay(_hiddenDelay);
    co_return ContentUnitLifeStatus::Dead;
}

Promise<> ContentUnitFallLifeCycle::DropAsync() {
    TovuAudioExtensions::Play(*_tovuAudio, _fallAudio);
    // Let go before the tween starts, or OnUpdate would pull the unit back to the point on every
    // update.
    _spawnPoint = nullptr;
    _animator->Fall();
    _isFalling = true;
    co_await ToPromise(Tween::MoveY(Object(), args.endPoint->Position().y, _fallDuration).SetEase(Ease::InCubic));
    _isFalling = false;
}

void ContentUnitFallLifeCycle::EnterCatchSensor(const UnitsCatchSensorArgs& sensorArgs) {
    // The exchange lets one contact through: a second sensor, or one touched before or after the
    // drop, finds the flag off.
    if (!std::exchange(_isFalling, false))
        return;
    _contact = true;
    // Killing the drop tween ends the wait in DropAsync early. _contact is already set by then, so
    // Run takes the caught branch.
    Tween::KillAll(Object());
    if (_isCorrect) {
        _animator->Caught();
        sensorArgs.places->Catch(Object());
    }
}

} // namespace Ruridid
