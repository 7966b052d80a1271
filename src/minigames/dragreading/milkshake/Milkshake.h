/*
 * Declares the single function that registers the milkshake game's types.
 */
#pragma once

namespace Ruridid {

class Registry;

void RegisterMilkshake(Registry& registry);

} // namespace Ruridid
