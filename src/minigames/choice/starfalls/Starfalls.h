/*
 * Declares the function that adds the starfalls game's components to a registry.
 */
#pragma once

namespace Ruridid {

class Registry;

void RegisterStarfalls(Registry& registry);

} // namespace Ruridid
