#pragma once

namespace Ruridid {

class Registry;

/// The reading material, the catalogues of games and rewards, and their sheets.
void RegisterContent(Registry& registry);

} // namespace Ruridid
