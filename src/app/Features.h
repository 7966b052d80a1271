#pragma once

namespace Ruridid {

class Registry;

/// Adds every feature's classes, and those of the layers below.
void RegisterFeatures(Registry& registry);

} // namespace Ruridid
