/*
 * Declares the function that adds the shopping game's components to a registry.
 */
#pragma once

namespace Ruridid {

class Registry;

void RegisterShopping(Registry& registry);

} // namespace Ruridid
