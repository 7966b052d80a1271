/*
 * Declares the call that adds the railway game's types to a registry.
 */
#pragma once

namespace Ruridid {

class Registry;

void RegisterRailway(Registry& registry);

} // namespace Ruridid
