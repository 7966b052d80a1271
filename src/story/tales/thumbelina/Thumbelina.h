#pragma once

namespace Ruridid {

class Registry;

/// The tale of Thumbelina, chapter by chapter.
void RegisterThumbelina(Registry& registry);

} // namespace Ruridid
