#pragma once

namespace Ruridid {

class Registry;

/// The tale of the Snow Queen, chapter by chapter.
void RegisterSnowQueen(Registry& registry);

} // namespace Ruridid
