#pragma once

#include "engine/base/Math.h"
#include "engine/render/EarlyDecodings.h"

#include <future>
#include <string>

namespace Ruridid {

/// Loads the project's services into the running app, then a first scene: the start scene unless one is named.
/// Throws ContentError.
void Launch(const std::string& scene = {});

/// Starts parsing the files of the project and of the scene that Launch will load, and of what they use, on workers,
/// so that Launch finds them parsed. The rest of the app may start meanwhile. Gives the pictures that the scene shows
/// as it begins, once its files are parsed (see EarlyDecodings).
std::future<std::vector<ScenePicture>> ReadAhead(const std::string& scene = {});

/// Reads "WxH". Nothing for any other text, or for a size that no window can have.
std::optional<Vec2i> ParseScreenSize(std::string_view text);

} // namespace Ruridid
