/*
 * Declares the call that registers the stars minigame's component types.
 */
#pragma once

namespace Ruridid {

class Registry;

void RegisterStars(Registry& registry);

} // namespace Ruridid
