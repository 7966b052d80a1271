#pragma once

#include "core/animation/BoolAnimator.h"
#include "core/animation/StateIndexAnimator.h"
#include "core/animation/TriggerAnimator.h"

namespace Ruridid {

/// Registers the components that drive and tune animators.
void RegisterViewAnimators(Registry& registry);

} // namespace Ruridid
