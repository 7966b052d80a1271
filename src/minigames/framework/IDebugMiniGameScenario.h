#pragma once

#include "core/async/Promise.h"
#include "shell/RunArgs.h"

namespace Ruridid {

/// A tester's way to end a game early. Where a scene binds one, the runners race it against the game.
class IDebugMiniGameScenario {
public:
    virtual ~IDebugMiniGameScenario() = default;
    /// Completes only when the tester has chosen a quality.
    virtual Promise<MinigameCompleteResult> RunScenario() = 0;
};

} // namespace Ruridid
