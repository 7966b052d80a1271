#pragma once

namespace Ruridid {

class Registry;

/// Adds the picture, scrolling, alignment and material components, and the records of the picture imports.
void RegisterImaging(Registry& registry);

} // namespace Ruridid
