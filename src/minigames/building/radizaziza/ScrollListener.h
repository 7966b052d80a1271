#pragma once

#include "engine/base/Math.h"

namespace Ruridid::Minigames::Radizaziza {

/// Follows the snake's motion: the world moves by `-offset` under the head that stays.
class IScrollListener {
public:
    virtual ~IScrollListener() = default;
    virtual void UpdateScroll(Vec2 offset, float dt) = 0;
};

} // namespace Ruridid::Minigames::Radizaziza
