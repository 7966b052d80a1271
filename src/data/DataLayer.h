#pragma once

namespace Ruridid {

class Registry;

/// Adds the classes of the content, the catalogues and the user data, and those of the layers below.
void RegisterDataLayer(Registry& registry);

} // namespace Ruridid
