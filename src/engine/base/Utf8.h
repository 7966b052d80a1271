#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Text measured in characters rather than bytes. Invalid bytes read as the replacement character.
namespace Ruridid::Utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
std::string Encode(char32_t character);

/// The byte offset of the first byte that is not valid UTF-8, or npos.
size_t FindInvalid(std::string_view text);

int Length(std::string_view text);
/// Up to `count` characters from `start`; all the rest for a negative count.
std::string Substring(std::string_view text, int start, int count = -1);
/// The character index of the first `part` at or after `start`, or -1.
int IndexOf(std::string_view text, std::string_view part, int start = 0);
/// Each character as a text of its own.
std::vector<std::string> Characters(std::string_view text);

// Case and letters cover Latin and Cyrillic.
char32_t ToUpper(char32_t character);
char32_t ToLower(char32_t character);
bool IsLetter(char32_t character);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

} // namespace Ruridid::Utf8
