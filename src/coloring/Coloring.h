#pragma once

namespace Ruridid {

class Registry;

/// Adds the colouring games, their palettes and their pictures.
void RegisterColoring(Registry& registry);

} // namespace Ruridid
