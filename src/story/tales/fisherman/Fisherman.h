#pragma once

namespace Ruridid {

class Registry;

/// The tale of the fisherman and the golden fish, chapter by chapter.
void RegisterFisherman(Registry& registry);

} // namespace Ruridid
