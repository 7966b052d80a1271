/*
 * Presents the catcher: a caught unit is labelled for a moment, and at the end of the game the
 * catcher moves to a centre point while it grows. The view listens for catch events by itself,
 * while the finish is driven from FallingUnitGameFinish::Play, which awaits the view's tweens.
 */
#include "minigames/framework/falling/UnitsCatcherView.h"

#include "core/animation/BoolAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "core/components/ParticlesTrigger.h"
#include "engine/animation/Tween.h"
#include "minigames/framework/units/ContentUnitViews.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

Promise<> UnitsCatcherText::Show(IContentUnit* unit) {
    _text->SetContentUnit(unit);
    _visibleAnimator->SetValue(true);
    co_await Timeline::Delay(_showTime);
    _visibleAnimator->SetValue(false);
}

Promise<> UnitsCatcherTween::MoveTo(Vec3 position) {
    return ToPromise(Tween::Move(Object(), position, _moveDuration).SetEase(_moveEasing));
}

Promise<> UnitsCatcherTween::IncreaseScale() {
    // The factor applies to the current scale, so calls add up: from 1 the default gives 1.3, and
    // a second call 1.69.
    return ToPromise(
        Tween::Scale(Object(), Object().LocalScale() * _scaleModifier, _scaleDuration).SetEase(_scaleEasing));
}

void UnitsCatcherView::Validate() {
    GetCatcher();
    GetSensor();
}

void UnitsCatcherView::OnCreate() {
    _eventBus->Subscribe(this, &UnitsCatcherView::OnCaught);
}

void UnitsCatcherView::OnCaught(const FallingUnitCaughtBusEvent& event) {
    // Units lost in the pit arrive through the same event and get no label.
    if (event.caught)
        RunPromise(Object(), Bind(_text.Get(), &UnitsCatcherText::Show), event.unit);
}

void UnitsCatcherView::SetActive(bool value) {
    GetCatcher().SetEnabled(value);
    GetSensor().SetEnabled(value);
}

Promise<> UnitsCatcherView::ShowFinish(Vec3 centerPoint) {
    // Both tweens have to complete before the effect starts, so the longer duration decides when
    // that is.
    co_await PromiseAll(Object(), {Bind(this, [this, centerPoint] { return _tween->MoveTo(centerPoint); }),
                                   Bind(_tween.Get(), &UnitsCatcherTween::IncreaseScale)});
    _effect->SetEnabled(true);
}

Promise<> FallingUnitGameFinish::Play() {
    // Switched off first, as a catcher still following the finger would keep writing its x against
    // the move. Nothing here switches it on again.
    _unitsCatcherView->SetActive(false);
    co_await _unitsCatcherView->ShowFinish(_centerPoint->Position());
    TovuAudioExtensions::Play(*_audio, _catcherApplySound);
    co_await Timeline::Delay(_finishDelay);
}

} // namespace Ruridid
