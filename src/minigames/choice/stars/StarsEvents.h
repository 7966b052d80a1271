#pragma once

#include "minigames/framework/hints/TouchWorldTarget.h"

namespace Ruridid::Minigames::Stars {

/// The last star has been caught.
struct CompleteStarsGameBusEvent {};

/// A right star rests, and may be pointed at.
struct RunStarsHintArgs {
    std::shared_ptr<TouchWorldTarget> target;
};

struct StopStarsHintArgs {
    /// No hint is to be shown ever again.
    bool disabled = false;
};

} // namespace Ruridid::Minigames::Stars
