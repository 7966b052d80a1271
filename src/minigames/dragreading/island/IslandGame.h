/*
 * Declares the call that adds the island types to a Registry.
 */
#pragma once

namespace Ruridid {

class Registry;

void RegisterIsland(Registry& registry);

} // namespace Ruridid
