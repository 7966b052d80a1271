/*
 * Declares the one function that adds this game's classes to a registry.
 */
#pragma once

namespace Ruridid {

class Registry;

void RegisterVedevaVozo(Registry& registry);

} // namespace Ruridid
