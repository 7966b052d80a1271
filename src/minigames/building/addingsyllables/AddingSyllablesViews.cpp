/*
 * Drives what is seen and heard while syllables are joined, mostly by setting animator triggers
 * and waiting for the matching states to finish. In a round the scenario calls the vehicles in a
 * fixed order: SetSyllable, SetIntroAsync, WaitTriggerAsync, SetResultAsync; the house and the
 * history row follow. The intro sends one event as it begins, which starts the wind, and one as it
 * ends, which plays a sound. The two listeners know the vehicles just through these events.
 */
#include "minigames/building/addingsyllables/AddingSyllablesViews.h"

#include "core/animation/AnimatorExtension.h"
#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/UiAwaiting.h"
#include "data/content/ContentUnit.h"
#include "engine/animation/Animator.h"
#include "engine/base/Errors.h"
#include "engine/physics/Body.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "minigames/framework/hints/VirtualFingerController.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Minigames::AddingSyllables {

// WaitJumpExit looks for this state by its name, so the name is checked against the animator up
// front.
void HouseController::Validate() {
    _animator->RequireState(_jumpState);
}

// Sets every storey anew instead of adding one, so calls may repeat or go back. In a house of
// four, level 1 gives on, on, off, off; a negative level hides them all. The jump is triggered
// whatever the level.
void HouseController::SetLevel(int level) {
    _animator->SetTrigger(_jumpTrigger);
    for (int k = 0; k < partsCount(); ++k)
        _parts[size_t(k)]->SetValue(k <= level);
}

Promise<> HouseController::WaitJumpExit() {
    co_await WaitStateFinishAsync(*_animator, _jumpState, 0);
}

void HouseController::Dance() {
    _animator->SetTrigger(_danceTrigger);
}

void HouseController::Idle() {
    _animator->SetTrigger(_idleTrigger);
}

void VehiclesController::Validate() {
    _animator->RequireState(_introState);
    _animator->RequireState(_resultState);
}

// Needs a syllable of at least two parts, which OnLoad sees to by dropping shorter ones. Parts
// after the second would appear in the full text but on neither vehicle.
void VehiclesController::SetSyllable(const Syllable& syllable) {
    const std::vector<Syllable*>& parts = syllable.GetSubDivision();
    _leftPart->SetText(At(parts, 0, "the parts of a syllable")->GetValue());
    _rightPart->SetText(At(parts, 1, "the parts of a syllable")->GetValue());
    _fullSyllable->SetText(syllable.GetValue());
}

void VehiclesController::StopBodies() {
    for (Body* body : Object().FindAllInChildren<Body>())
        body->velocity = {};
}

Promise<> VehiclesController::SetIntroAsync() {
    // A car flung by the last push would otherwise roll on out of sight once the intro lets it go.
    StopBodies();
    _eventBus->Send(AddingSyllablesVehicleAppearArgs());
    _animator->SetTrigger(_introTrigger);
    co_await WaitStateFinishAsync(*_animator, _introState, 0);
    // Stops them once more, so that no speed picked up during the intro is left when the child may
    // start to push.
    StopBodies();
    _eventBus->Send(AddingSyllablesShowVehiclesArgs());
}

// The finger is stopped as soon as the vehicles meet, so it does not go on showing a push that has
// been made.
Promise<> VehiclesController::WaitTriggerAsync() {
    co_await _triggerEnter->WaitTriggerAsync();
    _virtualFinger->Stop();
}

Promise<> VehiclesController::SetResultAsync() {
    _animator->SetTrigger(_resultTrigger);
    co_await WaitStateFinishAsync(*_animator, _resultState, 0);
}

void VehiclesController::RunHint() {
    _virtualFinger->RunDrag(*_startHint, *_finishHint);
}

void SyllablesHistoryButtonController::OnCreate() {
    _button->click += Bind(this, &SyllablesHistoryButtonController::OnClick);
}

void SyllablesHistoryButtonController::SetSyllable(const Syllable& syllable) {
    // May be null for a syllable without sound; a tap then does nothing.
    _audio = syllable.GetAudioClip();
    _text->SetText(syllable.GetValue());
}

void SyllablesHistoryButtonController::SetVisible(bool value) {
    _animator->SetValue(value);
}

void SyllablesHistoryButtonController::OnClick() {
    RunPromise(Object(), Bind(this, &SyllablesHistoryButtonController::SayAudioAsync));
}

// The button is off for as long as the voice plays, so quick taps cannot start the same syllable
// over itself. With no clip the method returns before touching the button, which stays usable.
Promise<> SyllablesHistoryButtonController::SayAudioAsync() {
    if (!_audio)
        co_return;
    _button->SetInteractable(false);
    co_await _tovuAudio->PlayVoiceAsync(_audio);
    _button->SetInteractable(true);
}

// The index is that of the storey the syllable was built for, counted from 0.
void SyllablesHistoryController::SetSyllable(int index, const Syllable& syllable) {
    At(_buttons, index, "the history's buttons")->SetSyllable(syllable);
}

void SyllablesHistoryController::SetVisible(int index, bool value) {
    At(_buttons, index, "the history's buttons")->SetVisible(value);
}

void AddingSyllablesAudio::OnCreate() {
    _eventBus->Subscribe(this, &AddingSyllablesAudio::OnShowVehicles);
    _eventBus->Subscribe(this, &AddingSyllablesAudio::OnStartDrag);
}

// Undoes the subscriptions of OnCreate one for one, so the bus does not call a listener that is
// gone.
void AddingSyllablesAudio::OnDestroy() {
    _eventBus->UnSubscribe(this, &AddingSyllablesAudio::OnShowVehicles);
    _eventBus->UnSubscribe(this, &AddingSyllablesAudio::OnStartDrag);
}

void AddingSyllablesAudio::OnShowVehicles(const AddingSyllablesShowVehiclesArgs&) {
    TovuAudioExtensions::Play(*_tovuAudio, _showVehicles);
}

void AddingSyllablesAudio::OnStartDrag(const AddingSyllablesStartDragArgs&) {
    TovuAudioExtensions::Play(*_tovuAudio, _startDrag);
}

void WindblowEffects::OnCreate() {
    _eventBus->Subscribe(this, &WindblowEffects::OnVehicleAppear);
}

void WindblowEffects::OnDestroy() {
    _eventBus->UnSubscribe(this, &WindblowEffects::OnVehicleAppear);
}

void WindblowEffects::OnVehicleAppear(const AddingSyllablesVehicleAppearArgs&) {
    for (const Ref<TriggerAnimator>& effect : _effects)
        effect->Run();
}

} // namespace Ruridid::Minigames::AddingSyllables
