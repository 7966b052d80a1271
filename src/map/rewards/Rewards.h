/*
 * Declares the single call that registers the reward types.
 */
#pragma once

namespace Ruridid {

class Registry;

void RegisterRewards(Registry& registry);

} // namespace Ruridid
