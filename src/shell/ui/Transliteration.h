#pragma once

#include <string>
#include <string_view>

namespace Ruridid::Transliteration {

/// Spells lower-case Russian letters in Latin for file names ("кот" gives "_k_o_t") and keeps every other character.
std::string Transliterate(std::string_view value);

} // namespace Ruridid::Transliteration
