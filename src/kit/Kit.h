#pragma once

namespace Ruridid {

class Registry;

/// Adds the interaction kit's own classes. Those of the layers below it are for its caller to add.
void RegisterKit(Registry& registry);

} // namespace Ruridid
