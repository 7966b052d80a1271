#pragma once

namespace Ruridid {

class Registry;

/// Adds the interaction kit's classes, and those of the layers below.
void RegisterKit(Registry& registry);

} // namespace Ruridid
