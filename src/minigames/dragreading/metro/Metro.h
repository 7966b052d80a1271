/*
 * Declares the call that adds the metro types to a Registry.
 */
#pragma once

namespace Ruridid {

class Registry;

void RegisterMetro(Registry& registry);

} // namespace Ruridid
