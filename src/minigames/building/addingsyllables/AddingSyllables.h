/*
 * Declares the call that adds this game's component types to a registry.
 */
#pragma once

namespace Ruridid {

class Registry;

void RegisterAddingSyllables(Registry& registry);

} // namespace Ruridid
