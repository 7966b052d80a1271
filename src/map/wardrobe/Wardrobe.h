/*
 * Declares the call that enters the wardrobe's types in a Registry.
 */
#pragma once

namespace Ruridid {

class Registry;

void RegisterWardrobe(Registry& registry);

} // namespace Ruridid
