/*
 * Declares the call that registers the archaeologist components; Registry is passed by reference,
 * so a forward declaration is enough.
 */
#pragma once

namespace Ruridid {

class Registry;

void RegisterArchaeologist(Registry& registry);

} // namespace Ruridid
