#pragma once

#include "data/content/ContentRecords.h"

#include <string>
#include <string_view>

/// The classes of Russian letters. Only lower-case letters belong to any.
namespace Ruridid::CyrillicExtension {

bool IsVowel(char32_t character);
/// й, ч, щ: soft wherever they stand.
bool IsSoftConsonant(char32_t character);
/// ж, ш, ц: hard wherever they stand.
bool IsHardConsonant(char32_t character);
/// е, ё, и, ю, я: they soften the consonant before them.
bool IsSoftVowels(char32_t character);
bool IsSoftSymbol(char32_t character);
bool IsHardSymbol(char32_t character);

bool HasVowelPair(char32_t character);
/// The vowel with the same sound (а and я, о and ё, э and е, у and ю), or else the character itself.
char32_t GetVowelPair(char32_t character);

/// None for a consonant that can be either hard or soft.
LetterSoundType GetSoundType(char32_t character);
/// How a sound is written: "мь" for a soft м, otherwise the letter alone.
std::string LetterWithSoundType(char32_t character, LetterSoundType type);

int CountVowels(std::string_view text);
/// The text in Latin letters, fit for a file name.
std::string UnidecodeFile(std::string_view text);

} // namespace Ruridid::CyrillicExtension
