#pragma once

#include "engine/base/Math.h"

namespace Ruridid {
class IContentUnit;
}

namespace Ruridid::Minigames::Radizaziza::BusEvents {

/// The tracked finger went down or moved, at this point of the world.
struct SnakeInputEvent {
    Vec2 WorldPosition;
};

/// The tracked finger lifted.
struct SnakeStopInputEvent {
    Vec2 WorldPosition;
};

/// The snake bit the letter it needed.
struct SnakeEatEvent {
    IContentUnit* ContentUnit = nullptr;
    float VelocityScale = 0;
    float Duration = 0;
};

/// The snake bit another letter.
struct SnakeStunEvent {
    IContentUnit* ContentUnit = nullptr;
    float VelocityScale = 0;
    float Duration = 0;
};

/// The letter of the word to eat next.
struct SnakeNextUnit {
    IContentUnit* ContentUnit = nullptr;
};

/// The word's last letter was eaten.
struct SnakeUnitsComplete {};

} // namespace Ruridid::Minigames::Radizaziza::BusEvents
