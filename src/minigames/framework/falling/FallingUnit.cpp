/*
 * Drops a physics body and ends its fall by whichever trigger it meets first, the catch sensor or
 * the pit. The caller runs Init, Show, PrepareFall and Fall in that order; _isFalling then guards
 * both endings, and the first one clears it. A catch reports at once, while a miss reports only
 * after its fail animation and its return to the pool.
 */
#include "minigames/framework/falling/FallingUnit.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "data/content/ContentUnit.h"
#include "engine/physics/Body.h"
#include "minigames/framework/units/ContentUnitChildViews.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

void FallingUnitAudio::PlayShow() {
    TovuAudioExtensions::Play(*_tovuAudio, _showAudio);
}

void FallingUnitAudio::PlayFall() {
    TovuAudioExtensions::Play(*_tovuAudio, _fallAudio);
}

void FallingUnitAudio::PlayFail() {
    TovuAudioExtensions::Play(*_tovuAudio, _fallenAudio);
}

Promise<> FallingUnitAudio::LetVoiceFinish() const {
    return _tovuAudio->LetVoiceFinish();
}

void FallingUnitAudio::PlayUnit(const IContentUnit* unit) {
    if (unit)
        _tovuAudio->PlayVoice(unit->GetAudioClip());
}

void FallingUnit::Validate() {
    Object().Get<ContentUnitChildViews>();
}

// An answer may be absent: the unit is then null, its views are given null, and PlayUnit stays
// silent.
void FallingUnit::Init(const FallingUnitInitArgs& args) {
    _currentUnit = args.answer ? args.answer->GetUnit() : nullptr;
    _allowSound = args.allowSound;
    Object().Get<ContentUnitChildViews>().SetContentUnit(_currentUnit);
}

void FallingUnit::Show() {
    if (_allowSound)
        _audio->PlayShow();
    _animator->Show();
}

Promise<> FallingUnit::PrepareFall() {
    // The reminder that missed units brought on is said to its end before the next one names itself.
    co_await _audio->LetVoiceFinish();
    _animator->Prepare();
    _audio->PlayUnit(_currentUnit);
    co_await Timeline::Delay(_prepareDuration);
}

void FallingUnit::Fall() {
    _audio->PlayFall();
    _animator->Fall();
    EnableFall(true);
}

void FallingUnit::EnableFall(bool value) {
    _isFalling = value;
    _rb->gravityScale = value ? _speed : 0;
    // Without gravity alone the body would drift on at the speed it had reached.
    if (!value)
        _rb->velocity = Vec2(0);
}

void FallingUnit::EnterCatchSensor(const UnitsCatchSensorArgs& args) {
    if (!_isFalling)
        return;
    // Cleared first, so that a later touch of the sensor or the pit is ignored.
    EnableFall(false);
    _animator->Caught();
    // The body leaves the simulation before the catcher takes the object, so physics no longer
    // moves it there.
    _rb->simulated = false;
    args.places->Catch(Object());
    _audio->PlayUnit(_currentUnit);
    _eventBus->Send(FallingUnitCaughtBusEvent{true, _currentUnit});
}

void FallingUnit::EnterBottomZone() {
    if (!_isFalling)
        return;
    EnableFall(false);
    _audio->PlayFail();
    // The trigger handler cannot wait, so the failure runs on by itself, tied to this object.
    RunPromise(Object(), Bind(this, &FallingUnit::Fail));
}

Promise<> FallingUnit::Fail() {
    co_await _animator->FailAsync();
    returnToPool(*this);
    _eventBus->Send(FallingUnitCaughtBusEvent{false, _currentUnit});
}

void FallingUnitPit::OnTriggerEnter(Collider& other) {
    // Other colliders may enter the pit too; those without a FallingUnit are passed over.
    if (auto* unit = other.Object().Find<FallingUnit>())
        unit->EnterBottomZone();
}

} // namespace Ruridid
