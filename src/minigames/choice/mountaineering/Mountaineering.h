/*
 * Declares the one function that registers the mountaineering minigame's component types.
 */
#pragma once

namespace Ruridid {

class Registry;

void RegisterMountaineering(Registry& registry);

} // namespace Ruridid
