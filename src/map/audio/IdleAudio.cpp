/*
 * Plays a spoken prompt after each full period of quiet on the map. The controller turns bus
 * events and the interaction lock into keys held on the timer lock, which enables the timer while
 * no key is held. Each tick stops the running prompt and plays the next from the queue. Speech on
 * the main voice channel cuts a prompt short but does not hold the timer.
 */
#include "map/audio/IdleAudio.h"

#include "engine/base/Errors.h"
#include "engine/base/Utf8.h"
#include "engine/scene/App.h"
#include "map/MapEvents.h"
#include "shell/InteractionLock.h"
#include "shell/audio/TovuAudio.h"
#include "shell/events/EventBus.h"

namespace Ruridid {

void IdleAudioTimer::Validate() {
    // The loop in OnUpdate subtracts this value, so zero or less would keep it from ending.
    if (_timeout <= 0)
        throw ArgumentError("_timeout must be above 0");
}

void IdleAudioTimer::OnUpdate() {
    // The remainder is carried over: with a timeout of 10, a step from 9.5 to 10.5 fires once and
    // leaves 0.5.
    for (_currentTime += Time::Delta(); _currentTime >= _timeout; _currentTime -= _timeout)
        timerEvent();
}

// Keys are not counted: adding one twice still takes a single removal to free it.
void IdleAudioTimerLock::AddLock(const void* key) {
    if (_locks.insert(key).second)
        CheckLock();
}

void IdleAudioTimerLock::RemoveLock(const void* key) {
    if (_locks.erase(key) > 0)
        CheckLock();
}

void IdleAudioTimerLock::CheckLock() {
    Object().Get<IdleAudioTimer>().SetEnabled(_locks.empty());
}

void IdleAudioPlayer::PlayNextIdleAudio() {
    _tovuAudio->PlayChannel(_clipsQueue.Dequeue(), _idleVoiceOutput);
}

void IdleAudioPlayer::TerminateAllIdleAudio() {
    _tovuAudio->StopChannel(_idleVoiceOutput);
}

void IdleAudioController::OnCreate() {
    IdleAudioPlayer* player = &Object().Get<IdleAudioPlayer>();
    Object().Get<IdleAudioTimer>().timerEvent += Bind(player, [player] {
        player->TerminateAllIdleAudio();
        player->PlayNextIdleAudio();
    });
    _tovuAudio->playAudio += Bind(this, [this, player](const PlayAudioEventArgs& args) {
        if (args.output == _voiceOutput)
            player->TerminateAllIdleAudio();
    });

    _interactionLock->lockChanged += Bind(this, [this](bool locked) { SetLocked(_interactionKey, locked); });
    _eventBus->Subscribe<UIStartMenuBusEvent>(
        Bind(this, [this](const UIStartMenuBusEvent& event) { SetLocked(_startKey, event.isStarting); }));
    _eventBus->Subscribe<UIBlackoutBusEvent>(
        Bind(this, [this](const UIBlackoutBusEvent& event) { SetLocked(_blackOutKey, event.isVisible); }));
    _eventBus->Subscribe<MainUIVisibleBusEvent>(
        Bind(this, [this](const MainUIVisibleBusEvent& event) { SetLocked(_mainUIKey, !event.visible); }));
    _eventBus->Subscribe<UINavigationBusEvent>(Bind(this, [this](const UINavigationBusEvent& event) {
        SetLocked(_navigationKey, !IsNavigationMatch(event.navigationPath));
    }));
}

void IdleAudioController::OnStart() {
    // Both keys are held from the start, so no prompt plays until a matching path and the end of
    // the start wait have been announced.
    SetLocked(_navigationKey, true);
    SetLocked(_startKey, true);
}

// The address of the member is the key, so it must be passed by reference; a copy would be a
// different key.
void IdleAudioController::SetLocked(const Key& key, bool locked) {
    auto& lock = Object().Get<IdleAudioTimerLock>();
    if (locked)
        lock.AddLock(&key);
    else
        lock.RemoveLock(&key);
}

bool IdleAudioController::IsNavigationMatch(std::string_view path) const {
    const std::string lowerPath = Utf8::ToLower(path);
    return std::ranges::any_of(_navigations,
                               [&](const std::string& prefix) { return lowerPath.starts_with(Utf8::ToLower(prefix)); });
}

} // namespace Ruridid
