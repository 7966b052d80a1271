/*
 * Classifies lower-case Russian letters by looking them up in short literal strings. The sound
 * type, the spelling of a sound and the vowel count are all built on those lookups.
 */
#include "data/content/Cyrillic.h"

#include "engine/base/Utf8.h"
#include "shell/ui/Transliteration.h"

#include <algorithm>

namespace Ruridid::CyrillicExtension {
namespace {

// Partners stand side by side, an even index and the odd one after it, so flipping the lowest bit
// of an index gives the partner: ю is at 7, 7 ^ 1 is 6, which is у. Reordering the string breaks
// GetVowelPair.
constexpr std::u32string_view kVowelPairs = U"аяоёэеую";

bool IsOneOf(char32_t character, std::u32string_view characters) {
    return characters.find(character) != characters.npos;
}

} // namespace

bool IsVowel(char32_t character) {
    return IsOneOf(character, U"аоиеёэыуюя");
}

bool IsSoftConsonant(char32_t character) {
    return IsOneOf(character, U"йчщ");
}

bool IsHardConsonant(char32_t character) {
    return IsOneOf(character, U"жшц");
}

bool IsSoftVowels(char32_t character) {
    return IsOneOf(character, U"еёиюя");
}

bool IsSoftSymbol(char32_t character) {
    return character == U'ь';
}

bool IsHardSymbol(char32_t character) {
    return character == U'ъ';
}

bool HasVowelPair(char32_t character) {
    return IsOneOf(character, kVowelPairs);
}

char32_t GetVowelPair(char32_t character) {
    return HasVowelPair(character) ? kVowelPairs[kVowelPairs.find(character) ^ 1] : character;
}

LetterSoundType GetSoundType(char32_t character) {
    if (IsVowel(character))
        return LetterSoundType::Vowel;
    if (IsSoftConsonant(character))
        return LetterSoundType::Soft;
    if (IsHardConsonant(character))
        return LetterSoundType::Hard;
    if (IsSoftSymbol(character) || IsHardSymbol(character))
        return LetterSoundType::Muted;
    return LetterSoundType::None;
}

std::string LetterWithSoundType(char32_t character, LetterSoundType type) {
    // The sign is added only where the letter does not settle its own softness: м asked as Soft
    // gives "мь", but ч is Soft by itself and stays "ч".
    const bool softened = type == LetterSoundType::Soft && GetSoundType(character) == LetterSoundType::None;
    return Utf8::Encode(character) + (softened ? "ь" : "");
}

int CountVowels(std::string_view text) {
    // Decoding comes first because a Cyrillic letter takes two bytes in UTF-8. "молоко" gives 3.
    return int(std::ranges::count_if(Utf8::Decode(text), IsVowel));
}

std::string UnidecodeFile(std::string_view text) {
    return Transliteration::Transliterate(text);
}

} // namespace Ruridid::CyrillicExtension
