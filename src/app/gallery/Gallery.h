#pragma once

namespace Ruridid {

class Registry;

/// Adds the behaviour of the developer scenes "gallery" and "imaging", which show what the engine can do.
void RegisterGallery(Registry& registry);

} // namespace Ruridid
