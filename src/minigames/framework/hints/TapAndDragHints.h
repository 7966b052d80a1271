#pragma once

#include "minigames/framework/MinigameEvents.h"

namespace Ruridid {
class VirtualFingerController;
}

// The second family of hint requests on the minigame bus, shown in any round and however often the game has been
// played: the requests of MinigameEvents.h under a family of their own, for taps and for drags apart.

namespace Ruridid::Minigames::Archaeologist {

struct AnyTimeTapHints;
struct AnyTimeDragHints;
using RunTapHintArgs = BasicRunTouchHintArgs<AnyTimeTapHints>;
using StopTapHintArgs = BasicStopHintArgs<AnyTimeTapHints>;
using RunDragHintArgs = BasicRunDragHintArgs<AnyTimeDragHints>;
using RunDragPathHintArgs = BasicRunDragPathHintArgs<AnyTimeDragHints>;
using StopDragHintArgs = BasicStopHintArgs<AnyTimeDragHints>;

/// Passes tap requests on to the finger.
class TapHintController : public Component {
    void OnCreate() override;
    void OnRunTouchHint(const RunTapHintArgs& event);
    void OnStopHint();

    /// Drops every request after the first.
    bool _showOnce = true;
    Inject<VirtualFingerController> _virtualFinger;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};
    bool _shown = false;

    BOOST_DESCRIBE_CLASS(TapHintController, (Component), (), (), (_showOnce, _virtualFinger, _eventBus))
};

/// Passes drag requests on to the finger.
class DragHintController : public Component {
    void OnCreate() override;
    void OnRunDragHint(const RunDragHintArgs& event);
    void RunDragPathHint(const RunDragPathHintArgs& event);
    void OnStopHint();

    Inject<VirtualFingerController> _virtualFinger;
    Inject<EventBus> _eventBus{MiniGameEventBusBindings::minigameEventBus};

    BOOST_DESCRIBE_CLASS(DragHintController, (Component), (), (), (_virtualFinger, _eventBus))
};

} // namespace Ruridid::Minigames::Archaeologist
