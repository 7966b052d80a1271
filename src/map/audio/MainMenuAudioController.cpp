/*
 * Keeps one piece of map music playing at a time and swaps it when an audio book opens or closes.
 * Both events go through Play, which stops the piece held in `_current` before it starts the next.
 */
#include "map/audio/MainMenuAudioController.h"

#include "map/MapEvents.h"
#include "shell/audio/TovuAudio.h"
#include "shell/events/EventBus.h"

namespace Ruridid {

void MainMenuAudioController::OnCreate() {
    _eventBus->Subscribe<OpenAudioBookBusEvent>(
        Bind(this, [this](const OpenAudioBookBusEvent& event) { Play(FindMusic(event.id)); }));
    _eventBus->Subscribe<CloseAudioBookBusEvent>(
        Bind(this, [this](const CloseAudioBookBusEvent&) { Play(_defaultAudio); }));
}

void MainMenuAudioController::Play(const Ref<AudioConfig>& audioConfig) {
    Stop();
    // Stop has just cleared this field, so the argument must not be a reference to it.
    _current = audioConfig;
    TovuAudioExtensions::Play(*_tovuAudio, _current);
}

void MainMenuAudioController::Stop() {
    if (_tovuAudio)
        TovuAudioExtensions::Stop(*_tovuAudio, _current);
    _current = nullptr;
}

const Ref<AudioConfig>& MainMenuAudioController::FindMusic(std::string_view id) const {
    const auto found = std::ranges::find(_audioBookMusics, id, &AudioBookMusic::GetId);
    return found == _audioBookMusics.end() ? _defaultAudio : found->GetMusic();
}

} // namespace Ruridid
