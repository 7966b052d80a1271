/*
 * Replaces each lower-case Russian letter by the spelling at the same index of a parallel table
 * and copies other characters through.
 */
#include "shell/ui/Transliteration.h"

#include "engine/base/Utf8.h"

namespace Ruridid::Transliteration {
namespace {

constexpr std::u32string_view kLetters = U"абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
constexpr std::string_view kSpellings[] = {
    "_a", "_b", "_v", "_g", "_d", "_e",  "_yo", "_zh", "_z",  "_i",    "_y",  "_k",  "_l", "_m",  "_n",  "_o", "_p",
    "_r", "_s", "_t", "_u", "_f", "_kh", "_ts", "_ch", "_sh", "_shch", "_''", "_'y", "_'", "_'e", "_yu", "_ya"};
// Stops the build when a letter is added to one table alone; a changed order would still compile
// and give wrong spellings.
static_assert(std::size(kSpellings) == kLetters.size());

} // namespace

std::string Transliterate(std::string_view value) {
    std::string result;
    for (const char32_t character : Utf8::Decode(value)) {
        if (const size_t index = kLetters.find(character); index != kLetters.npos)
            result += kSpellings[index];
        else
            result += Utf8::Encode(character);
    }
    return result;
}

} // namespace Ruridid::Transliteration
