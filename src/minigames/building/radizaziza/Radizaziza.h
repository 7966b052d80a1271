/*
 * Declares the one function that registers this minigame's classes.
 */
#pragma once

namespace Ruridid {

class Registry;

void RegisterRadizaziza(Registry& registry);

} // namespace Ruridid
