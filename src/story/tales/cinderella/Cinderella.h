#pragma once

namespace Ruridid {

class Registry;

/// The tale of Cinderella, chapter by chapter.
void RegisterCinderella(Registry& registry);

} // namespace Ruridid
