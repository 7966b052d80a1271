/*
 * Guards the exit with two taps. The arrow animator's value is the only state between them: a tap
 * while it is false raises it and starts the timer, and a tap while it is true opens the dialog.
 * Visibility here means the button's interactable flag.
 */
#include "minigames/framework/dialogs/LeaveGameButton.h"

#include "core/animation/BoolAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "engine/scene/App.h"
#include "engine/ui/Button.h"
#include "shell/audio/TovuAudio.h"
#include "shell/dialogs/OkCancelAudioDialog.h"

namespace Ruridid {

bool LeaveGameButton::IsVisible() const {
    return _button->interactable;
}

void LeaveGameButton::SetVisible(bool value) {
    _button->SetInteractable(value);
}

void LeaveGameButton::OnCreate() {
    _button->click += Bind(this, &LeaveGameButton::OnClick);
}

void LeaveGameButton::OnClick() {
    if (_arrowAnimator->BoolValue()) {
        RunPromise(Object(), Bind(this, &LeaveGameButton::LeaveGame));
    } else {
        _arrowAnimator->SetValue(true);
        RunPromise(Object(), Bind(this, &LeaveGameButton::ArrowTimer));
    }
}

Promise<> LeaveGameButton::ArrowTimer() {
    // With the default of 5 seconds, a second tap after 3 asks about leaving, while one after 6
    // only shows the arrow again.
    co_await Timeline::Delay(_arrowTimer);
    _arrowAnimator->SetValue(false);
}

Promise<> LeaveGameButton::LeaveGame() {
    _tovuAudio->PauseChannel(_voiceChannel);
    // A game's own dialog may hold time still as well; staying gives back only this stop.
    TimeStop stop = Time::Stop();
    if (co_await _leaveGameDialog->ShowDialog() == DialogResult::Ok) {
        // The stop is not released on this path, so time does not run on behind the exit.
        exit();
    } else {
        _tovuAudio->Resume();
        stop.Release();
    }
}

} // namespace Ruridid
