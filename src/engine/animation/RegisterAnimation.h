/*
 * Declares the call that adds the animation components to a Registry.
 */
#pragma once

namespace Ruridid {

class Registry;

void RegisterAnimation(Registry& registry);

} // namespace Ruridid
