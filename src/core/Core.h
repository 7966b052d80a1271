#pragma once

namespace Ruridid {

class Registry;

/// Adds the core framework's classes, and those of the layers below.
void RegisterCore(Registry& registry);

} // namespace Ruridid
