/*
 * Declares the one call that registers the outlining game's types.
 */
#pragma once

namespace Ruridid {

class Registry;

void RegisterOutlineLetter(Registry& registry);

} // namespace Ruridid
