/*
 * Declares the function that adds the shark game's components to a registry.
 */
#pragma once

namespace Ruridid {

class Registry;

void RegisterFeedShark(Registry& registry);

} // namespace Ruridid
