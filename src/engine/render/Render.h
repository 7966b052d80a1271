#pragma once

namespace Ruridid {

class Registry;

/// Adds the components that draw.
void RegisterRender(Registry& registry);

} // namespace Ruridid
