/*
 * Declares the registration call; a forward declaration of Registry is enough for it.
 */
#pragma once

namespace Ruridid {

class Registry;

void RegisterByTheCells(Registry& registry);

} // namespace Ruridid
