/*
 * Turns drag events into sounds: the OnCreate of each component subscribes one handler per event
 * to the drag component on its own object, and the handler plays the sound tied to it through
 * _tovuAudio.
 */
#include "minigames/framework/answers/DragDropAudio.h"

#include "kit/dragdrop/DragDropReceivers.h"

namespace Ruridid {

void DragDropAudio::Validate() {
    // The result goes unused; the lookup itself is the check, since OnCreate needs this component.
    Object().Get<DragDrop>();
}

void DragDropAudio::OnCreate() {
    const auto playOn = [this](DragDropEvent& event, Ref<AudioConfig> sound) {
        // The sound is captured by value because playOn's parameter is gone by the time the event
        // fires.
        event += Bind(this, [this, sound](const DragDropEventArgs&) { TovuAudioExtensions::Play(*_tovuAudio, sound); });
    };
    auto& dragDrop = Object().Get<DragDrop>();
    playOn(dragDrop.beginDrag, _beginDrag);
    playOn(dragDrop.endDrag, _endDrag);
}

void DragDropReceiversAudio::Validate() {
    Object().Get<DragDropReceivers>();
}

void DragDropReceiversAudio::OnCreate() {
    const auto playOn = [this](DragDropReceiversEvent& event, Ref<AudioConfig> sound) {
        event += Bind(
            this, [this, sound](const DragDropReceiverEventArgs&) { TovuAudioExtensions::Play(*_tovuAudio, sound); });
    };
    auto& receivers = Object().Get<DragDropReceivers>();
    playOn(receivers.enterReceiver, _enterReceiver);
    playOn(receivers.exitReceiver, _exitReceiver);
    playOn(receivers.applyReceiver, _applyReceiver);
    playOn(receivers.cancelReceiver, _cancelReceiver);
    playOn(receivers.cancelDrag, _cancelDrag);
}

} // namespace Ruridid
