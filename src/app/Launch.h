#pragma once

#include "engine/base/Math.h"
#include "engine/render/EarlyDecodings.h"

#include <future>
#include <string>

namespace Ruridid {

/// Loads the project's services into the running app, then a first scene: the start scene unless one is named.
/// Throws ContentError.
void Launch(const std::string& scene = {});

/// What ReadAhead finds of the first scene.
struct FirstScene {
    /// The pictures that it shows as it begins (see EarlyDecodings).
    std::vector<ScenePicture> pictures;
    /// Of those, the ones on their way for a screen of the size asked.
    EarlyDecodings::Begun decodings;
};

/// Starts parsing the files of the project and of the scene that Launch will load, and of what they use, on workers,
/// so that Launch finds them parsed. The rest of the app may start meanwhile. Gives the scene's first pictures once
/// its files are parsed; given the screen's size, they begin to decode for it then.
std::future<FirstScene> ReadAhead(const std::string& scene = {}, std::optional<Vec2i> decodeFor = {});

/// Reads "WxH". Nothing for any other text, or for a size that no window can have.
std::optional<Vec2i> ParseScreenSize(std::string_view text);

} // namespace Ruridid
