#pragma once

#include "shell/audio/TovuAudio.h"

namespace Ruridid {

/// Plays a sound when the DragDrop beside it is taken, and one when it is let go.
class DragDropAudio : public Component {
    void Validate() override;
    void OnCreate() override;

    Ref<AudioConfig> _beginDrag, _endDrag;
    Inject<TovuAudio> _tovuAudio;

    BOOST_DESCRIBE_CLASS(DragDropAudio, (Component), (), (), (_beginDrag, _endDrag, _tovuAudio))
};

/// Plays a sound for each event of the DragDropReceivers beside it.
class DragDropReceiversAudio : public Component {
    void Validate() override;
    void OnCreate() override;

    Ref<AudioConfig> _enterReceiver, _exitReceiver, _applyReceiver, _cancelReceiver, _cancelDrag;
    Inject<TovuAudio> _tovuAudio;

    BOOST_DESCRIBE_CLASS(DragDropReceiversAudio, (Component), (), (),
                         (_enterReceiver, _exitReceiver, _applyReceiver, _cancelReceiver, _cancelDrag, _tovuAudio))
};

} // namespace Ruridid
