/*
 * Declares the call that registers the transportation minigame's component types.
 */
#pragma once

namespace Ruridid {

class Registry;

void RegisterTransportation(Registry& registry);

} // namespace Ruridid
