#pragma once

#include "engine/reflect/Data.h"

namespace Ruridid {

class Assets;

/// Resolves every `use` and `repeat` in a piece of data into plain maps; docs/scenes.md gives the rules.
Data Expand(const Data& data);
/// The same with the files of `assets`, on any thread.
Data Expand(const Data& data, Assets& assets);

} // namespace Ruridid
