/*
 * Declares the function that adds the squirrels game's components to a registry.
 */
#pragma once

namespace Ruridid {

class Registry;

void RegisterSquirrels(Registry& registry);

} // namespace Ruridid
