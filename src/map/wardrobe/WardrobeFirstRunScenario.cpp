/*
 * Leads the player through the first visit to the wardrobe: unlock a skin, choose it, then scroll
 * the menu. Each step speaks a phrase, points a finger at its target and waits on a promise that
 * an event handler completes. The finger is asked for over the event bus, where
 * WardrobeHintController passes the request to the virtual finger.
 */
#include "map/wardrobe/WardrobeFirstRunScenario.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "core/components/ParticlesTrigger.h"
#include "data/catalogue/CatalogueConfigs.h"
#include "data/hero/HeroSkins.h"
#include "data/user/UserProgress.h"
#include "map/tutorial/UIGameFlowHintDialog.h"
#include "map/wardrobe/WardrobeMenu.h"
#include "minigames/framework/hints/TapAndDragHints.h"
#include "minigames/framework/hints/VirtualFingerController.h"
#include "shell/audio/TovuAudio.h"
#include "shell/events/EventBus.h"

namespace Ruridid {

using Minigames::Archaeologist::RunTapHintArgs;
using Minigames::Archaeologist::StopTapHintArgs;

void WardrobeFirstRunScenario::Initialize(WardrobeTutorialStep step) {
    if (step == WardrobeTutorialStep::SkinUnlock)
        _skins->UnlockSkin(_config->GetTutorialSkinId());
}

// The tutorial is marked complete before its first step runs, so from here on the step saved in
// `_skins` is what records how far the player got.
void WardrobeFirstRunScenario::Run(WardrobeTutorialStep step) {
    _userProgress->CompleteTutorial(_config->GetTutorialId());
    _targetSlot = _menu->GetSlotWithId(_config->GetTutorialSkinId());
    RunPromise(Object(), Bind(this, &WardrobeFirstRunScenario::RunStepsFrom), step);
}

// Starts at the given step and falls through to the later ones, because each block moves `step` on
// to the value the next block tests. A step is saved only after its waits are over, so one that is
// cut short is still the saved step.
Promise<> WardrobeFirstRunScenario::RunStepsFrom(WardrobeTutorialStep step) {
    using enum WardrobeTutorialStep;
    if (step == SkinUnlock) {
        Say(_unlockPhrase);
        co_await WaitForSlotClick(_targetSlot);
        Say(nullptr);
        co_await Timeline::Delay(_afterFirstClickDelay);
        _skins->SetWardrobeTutorialStep(step = SkinChoose);
    }
    if (step == SkinChoose) {
        Say(_choosePhrase);
        co_await WaitForSlotClick(_targetSlot);
        Say(nullptr);
        co_await ShowCharacterEffect();
        _skins->SetWardrobeTutorialStep(step = ArrowClick);
    }
    if (step == ArrowClick) {
        Say(_arrowPhrase);
        co_await WaitForScroll();
        Say(nullptr);
        co_await ShowGameFlowDialog();
        _skins->SetWardrobeTutorialStep(Completed);
    }
}

Promise<> WardrobeFirstRunScenario::WaitForSlotClick(Ref<WardrobeSlot> slot) {
    // Set before subscribing, since OnTargetSlotVisibilityChanged dereferences it.
    _target = slot->GetHintTarget();
    slot->activated += Bind(this, &WardrobeFirstRunScenario::OnTargetSlotVisibilityChanged);
    slot->clicked += Bind(this, &WardrobeFirstRunScenario::OnTargetSlotClicked);
    _eventBus->Send(RunTapHintArgs(*_target, 0));
    // Each wait makes its own promise, as the same slot is waited for in two steps.
    co_await _targetSlotClicked.emplace().promise;
    _eventBus->Send(StopTapHintArgs());
    slot->activated -= Bind(this, &WardrobeFirstRunScenario::OnTargetSlotVisibilityChanged);
    slot->clicked -= Bind(this, &WardrobeFirstRunScenario::OnTargetSlotClicked);
}

Promise<> WardrobeFirstRunScenario::ShowCharacterEffect() {
    _characterEffect->SetEnabled(true);
    co_await Timeline::Delay(_characterEffectDuration);
    _characterEffect->SetEnabled(false);
}

Promise<> WardrobeFirstRunScenario::WaitForScroll() {
    _target = _rightArrow->Object();
    _eventBus->Send(RunTapHintArgs(*_target, _arrowFingerRotation));
    _menu->viewScrolled += Bind(this, &WardrobeFirstRunScenario::OnViewScrolled);
    // The wait ends when the menu reports a scroll, not on a click on the arrow itself.
    co_await _viewScrolled.emplace().promise;
    _menu->viewScrolled -= Bind(this, &WardrobeFirstRunScenario::OnViewScrolled);
    _eventBus->Send(StopTapHintArgs());
}

Promise<> WardrobeFirstRunScenario::ShowGameFlowDialog() {
    co_await _flowHintDialog->ShowOrJoin({.flow = true, .timer = true});
}

// Does not wait for the phrase, so the finger shows and clicks count while it is still playing.
void WardrobeFirstRunScenario::Say(Ref<AudioConfig> phrase) {
    RunPromise(Object(), Bind(this, &WardrobeFirstRunScenario::SayAsync), phrase);
}

Promise<> WardrobeFirstRunScenario::SayAsync(Ref<AudioConfig> phrase) {
    // Only the first call waits out the delay, as the exchange leaves 0 for the later ones.
    co_await Timeline::Delay(std::exchange(_promptDelay, 0));
    co_await _tovuAudio->PlayAsync(phrase);
}

// Takes the finger away while the slot is out of view and brings it back with the slot.
void WardrobeFirstRunScenario::OnTargetSlotVisibilityChanged(bool visible) {
    if (visible)
        _eventBus->Send(RunTapHintArgs(*_target, 0));
    else
        _eventBus->Send(StopTapHintArgs());
}

void WardrobeFirstRunScenario::OnTargetSlotClicked(WardrobeSlot&) {
    SafeCompleteAndNull(_targetSlotClicked);
}

void WardrobeFirstRunScenario::OnViewScrolled() {
    SafeCompleteAndNull(_viewScrolled);
}

void WardrobeHintController::OnCreate() {
    _eventBus->Subscribe<RunTapHintArgs>(
        Bind(this, [this](const RunTapHintArgs& event) { _virtualFinger->RunTouch(event.target, event.rotation); }));
    _eventBus->Subscribe<StopTapHintArgs>(Bind(this, [this](const StopTapHintArgs&) { _virtualFinger->Stop(); }));
}

} // namespace Ruridid
