#pragma once

namespace Ruridid {

class Registry;

/// Adds the behaviour of the developer scene "gallery", which shows what the engine can do.
void RegisterGallery(Registry& registry);

} // namespace Ruridid
