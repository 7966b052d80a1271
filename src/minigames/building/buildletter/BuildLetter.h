/*
 * Declares the function that registers this game's component types.
 */
#pragma once

namespace Ruridid {

class Registry;

void RegisterBuildLetter(Registry& registry);

} // namespace Ruridid
