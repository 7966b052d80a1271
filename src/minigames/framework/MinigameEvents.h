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

/// The hint requests of the bus come in families that their controllers answer by rules of their own: the round's
/// hints (`RoundHints`, below) and those shown in any round however often the game has been played (`AnyTimeTapHints`
/// and `AnyTimeDragHints`, hints/TapAndDragHints.h). Each family is a type of its own, so that a request reaches only
/// the controllers of its family.
template <class Family>
struct BasicRunTouchHintArgs {
    /// Asks for the finger to tap an object or a point of the world.
    BasicRunTouchHintArgs(SceneObject& object, float degrees)
        : target(std::make_shared<TouchTransformTarget>(object)), rotation(degrees) {}
    BasicRunTouchHintArgs(Vec3 position, float degrees)
        : target(std::make_shared<TouchPositionTarget>(position)), rotation(degrees) {}

    std::shared_ptr<TouchWorldTarget> target;
    float rotation;
};

/// Asks for the finger to drag from one object to another.
template <class Family>
struct BasicRunDragHintArgs {
    Ref<SceneObject> start, finish;
};

/// Asks for the finger to follow a spline.
template <class Family>
struct BasicRunDragPathHintArgs {
    Ref<TovuSpline> spline;
};

/// Asks for the finger of the family to stop.
template <class Family>
struct BasicStopHintArgs {};

struct RoundHints;
using RunTouchHintArgs = BasicRunTouchHintArgs<RoundHints>;
using RunDragHintArgs = BasicRunDragHintArgs<RoundHints>;
using RunDragPathHintArgs = BasicRunDragPathHintArgs<RoundHints>;
using StopHintArgs = BasicStopHintArgs<RoundHints>;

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
