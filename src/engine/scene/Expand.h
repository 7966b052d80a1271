#pragma once

#include "engine/reflect/Data.h"

namespace Ruridid {

class Assets;

/// Resolves every `use` and `repeat` in a piece of data into plain maps; docs/scenes.md gives the rules.
Data Expand(const Data& data);
/// The same with the files of `assets`, on any thread.
Data Expand(const Data& data, Assets& assets);
/// Parses the YAML files that the data names, and those that they name, so that the main thread finds them parsed
/// when it reads them. A broken file is left for that reading to report. On any thread.
void ParseNamedFiles(const Data& data, Assets& assets);

} // namespace Ruridid
