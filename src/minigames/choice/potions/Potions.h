/*
 * Declares the function that adds the potions game's components to a registry.
 */
#pragma once

namespace Ruridid {

class Registry;

void RegisterPotions(Registry& registry);

} // namespace Ruridid
