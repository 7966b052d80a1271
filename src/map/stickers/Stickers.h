#pragma once

namespace Ruridid {

class Registry;

/// Adds the components of the sticker albums.
void RegisterStickers(Registry& registry);

} // namespace Ruridid
