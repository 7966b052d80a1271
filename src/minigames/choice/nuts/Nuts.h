/*
 * Declares the one call that registers the nuts game's types.
 */
#pragma once

namespace Ruridid {

class Registry;

void RegisterNuts(Registry& registry);

} // namespace Ruridid
