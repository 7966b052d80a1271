#pragma once

#include "engine/reflect/Data.h"

namespace Ruridid {

/// Resolves every `use` and `repeat` in a piece of data into plain maps; docs/scenes.md gives the rules.
Data Expand(const Data& data);

} // namespace Ruridid
