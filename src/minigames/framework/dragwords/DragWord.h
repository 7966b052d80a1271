#pragma once

namespace Ruridid {

class Registry;

/// The word cards that several drag-the-word scenes share.
void RegisterDragWord(Registry& registry);

} // namespace Ruridid
