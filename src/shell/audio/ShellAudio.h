/*
 * Declares the one call that enters the audio types in a registry.
 */
#pragma once

namespace Ruridid {

class Registry;

void RegisterShellAudio(Registry& registry);

} // namespace Ruridid
