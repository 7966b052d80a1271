#pragma once

#include "engine/scene/Container.h"
#include "minigames/framework/hints/TouchWorldTarget.h"
#include "shell/RunArgs.h"
#include "shell/events/EventBus.h"

namespace Ruridid {

class TovuSpline;

namespace MiniGameEventBusBindings {
/// The id of the bus that carries the events below.
inline constexpr const char* minigameEventBus = "minigameEventBus";
} // namespace MiniGameEventBusBindings

/// Gives the scene a minigame bus of its own.
class MiniGameEventBusInstaller : public Installer {
    void InstallBindings(Container& container) override {
        container.BindInstance(container.Make<EventBus>(), MiniGameEventBusBindings::minigameEventBus);
    }

    BOOST_DESCRIBE_CLASS(MiniGameEventBusInstaller, (Installer), (), (), ())
};

// The events, in the order in which a game sends them.

struct InitMinigameArgs {
    RunMinigameArgs runMinigameArgs;
};

struct LoadMinigameArgs {
    RunMinigameArgs runMinigameArgs;
};

struct StartMinigameArgs {
    RunMinigameArgs runMinigameArgs;
    int roundsCount = 0;
    /// The right answers that the whole game expects.
    int questionsCount = 0;
};

struct StartRoundArgs {
    int roundIndex = 0;
    int roundsCount = 0;
};

/// Asks for the finger to tap an object or a point of the world.
struct RunTouchHintArgs {
    RunTouchHintArgs(SceneObject& object, float degrees)
        : target(std::make_shared<TouchTransformTarget>(object)), rotation(degrees) {}
    RunTouchHintArgs(Vec3 position, float degrees)
        : target(std::make_shared<TouchPositionTarget>(position)), rotation(degrees) {}

    std::shared_ptr<TouchWorldTarget> target;
    float rotation;
};

/// Asks for the finger to drag from one object to another.
struct RunDragHintArgs {
    Ref<SceneObject> start, finish;
};

/// Asks for the finger to follow a spline.
struct RunDragPathHintArgs {
    Ref<TovuSpline> spline;
};

struct StopHintArgs {};

struct MistakeArgs {};

struct SuccessArgs {
    /// Whether the answer may be praised aloud.
    bool allowGratters = true;
    bool allowScore = true;
};

struct CompleteRoundArgs {
    int roundIndex = 0;
    int roundsCount = 0;
};

struct CompleteMinigameArgs {
    MinigameCompleteResult completeResult;
};

} // namespace Ruridid
