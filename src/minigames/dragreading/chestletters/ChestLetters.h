/*
 * Declares the entry point that hands the chest letters game to a registry.
 */
#pragma once

namespace Ruridid {

class Registry;

void RegisterChestLetters(Registry& registry);

} // namespace Ruridid
