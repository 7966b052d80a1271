/*
 * Chooses which hint the map shows and drives the finger and the spoken phrase for it. Navigation,
 * dialog and tutorial events each store their part of the state, and a lesson switch stores
 * nothing; all four then run UpdateHints, which picks a hint afresh. The phrase waits out a delay
 * as a promise that a later update can cancel.
 */
#include "map/hints/GameMapHints.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "engine/ui/UiRect.h"
#include "map/MapEvents.h"
#include "minigames/framework/hints/TutorialFinger.h"
#include "shell/audio/TovuAudio.h"
#include "shell/events/EventBus.h"

namespace Ruridid {
namespace {

// Applied to both the reported path and a hint's own, so "a\b" and "a/b" count as the same place.
std::string NormalizeLocation(std::string location) {
    std::ranges::replace(location, '\\', '/');
    return location;
}

} // namespace

void GameMapHintsController::OnCreate() {
    _eventBus->Subscribe<UINavigationBusEvent>(Bind(this, [this](const UINavigationBusEvent& event) {
        _location = NormalizeLocation(event.navigationPath);
        UpdateHints();
    }));
    _eventBus->Subscribe<UIDialogBusEvent>(Bind(this, [this](const UIDialogBusEvent& event) {
        _isDialogRunning = event.isRunning;
        UpdateHints();
    }));
    _eventBus->Subscribe<UITutorialBusEvent>(Bind(this, [this](const UITutorialBusEvent& event) {
        _isTutorialRunning = event.isRunning;
        UpdateHints();
    }));
    _eventBus->Subscribe<UITrainerSwitchBusEvent>(
        Bind(this, [this](const UITrainerSwitchBusEvent&) { UpdateHints(); }));
}

void GameMapHintsController::UpdateHints() {
    // The tutorial flag starts out true, so no hint appears until an event says that no tutorial
    // is running.
    _currentHint = _isDialogRunning || _isTutorialRunning ? nullptr : FindHint();
    const auto speak = Bind(this, &GameMapHintsController::SpeakHint);
    // Finger and phrase go together: a hint with no target to point at stops both.
    if (const auto args = _currentHint ? _currentHint->GetHintArgs() : std::nullopt) {
        _tutorialFinger->RunTouchCycleDelayed(args->target, args->rotation);
        RunPromise(Object(), speak);
    } else {
        _tutorialFinger->StopTouchCycle();
        CancelPromise(Object(), speak);
    }
}

GameMapHint* GameMapHintsController::FindHint() const {
    for (GameMapHint* hint : Object().FindAllInChildren<GameMapHint>()) {
        // Until the first navigation event `_location` holds no value, which differs from every
        // string, so no hint matches.
        if (NormalizeLocation(hint->GetLocation()) != _location)
            continue;
        if (!hint->GetCondition() || hint->GetCondition()->CheckCondition())
            return hint;
    }
    return nullptr;
}

Promise<> GameMapHintsController::SpeakHint() {
    // Taken before the wait, since `_currentHint` may change during it.
    const Ref<AudioConfig> phrase = _currentHint->GetPhrase();
    co_await Timeline::Delay(_phraseDelay);
    if (!_tovuAudio->IsVoiceChannelBusy() && !_tovuAudio->IsChannelBusy(AudioGroup::IdleVoice))
        co_await _tovuAudio->PlayAsync(phrase);
}

} // namespace Ruridid
