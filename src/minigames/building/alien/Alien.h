/*
 * Declares the call that registers the alien game's component types.
 */
#pragma once

namespace Ruridid {

class Registry;

void RegisterAlien(Registry& registry);

} // namespace Ruridid
