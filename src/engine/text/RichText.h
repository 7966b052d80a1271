#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace Ruridid {

/// One character of a text with the look that its tags give it. An inline picture counts as a character.
struct StyledCharacter {
    char32_t code = 0;
    std::optional<Color> color;
    /// Its size as a share of the text's.
    float scale = 1;
    /// Which inline picture it is, or -1.
    int sprite = -1;
    bool tinted = false;
};

/// Reads the `color`, `size`, `sprite` and `br` tags; anything else in angle brackets stays as it is written.
/// `textSize` is what a size in pixels is measured against.
std::vector<StyledCharacter> ParseRichText(std::string_view text, float textSize);
std::vector<StyledCharacter> ParsePlainText(std::string_view text);

} // namespace Ruridid
