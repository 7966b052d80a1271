#pragma once

namespace Ruridid {

class Registry;

/// The tale of Puss in Boots, chapter by chapter.
void RegisterPussInBoots(Registry& registry);

} // namespace Ruridid
