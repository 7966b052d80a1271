#pragma once

#include "minigames/framework/MinigameEvents.h"

namespace Ruridid {
class VirtualFingerController;
}

// A second family of hint requests on the minigame bus, shown in any round and however often the game has been
// played. Its two drag requests are other types than their namesakes in MinigameEvents.h.

namespace Ruridid::Minigames::Archaeologist {

/// Asks for the finger to tap an object or a point of the world.
struct RunTapHintArgs {
    RunTapHintArgs(SceneObject& object, float degrees)
        : target(std::make_shared<TouchTransformTarget>(object)), rotation(degrees) {}
    RunTapHintArgs(Vec3 position, float degrees)
        : target(std::make_shared<TouchPositionTarget>(position)), rotation(degrees) {}

    std::shared_ptr<TouchWorldTarget> target;
    float rotation;
};

struct StopTapHintArgs {};

struct RunDragHintArgs {
    Ref<SceneObject> start, finish;
};

struct RunDragPathHintArgs {
    Ref<TovuSpline> spline;
};

struct StopDragHintArgs {};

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
