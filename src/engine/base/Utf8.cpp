/*
 * Converts between UTF-8 and code points, so that lengths, indexes and case changes count
 * characters and not bytes. Text is measured, cut and mapped by way of Decode, and texts are
 * returned by way of Encode. A call decodes its whole text anew, so its cost grows with the text
 * even for a short substring.
 */
#include "engine/base/Utf8.h"

#include <utf8cpp/utf8.h>

namespace Ruridid::Utf8 {
namespace {

struct CaseRange {
    char32_t firstUpper, lastUpper, toLower;
};
// Lower case is upper case plus a fixed step within a range: U+0401 lies in the last one and
// becomes U+0451.
constexpr CaseRange kCaseRanges[] = {{U'A', U'Z', 0x20}, {U'А', U'Я', 0x20}, {U'Ѐ', U'Џ', 0x50}};

std::string Map(std::string_view text, char32_t (*change)(char32_t)) {
    std::u32string characters = Decode(text);
    std::ranges::transform(characters, characters.begin(), change);
    return Encode(characters);
}

} // namespace

std::u32string Decode(std::string_view text) {
    if (utf8::is_valid(text))
        return utf8::utf8to32(text);
    // The padding lets a sequence cut short at the end be replaced like any other invalid one.
    std::u32string characters = utf8::utf8to32(utf8::replace_invalid(std::string(text) + ' '));
    characters.pop_back();
    return characters;
}

std::string Encode(std::u32string_view characters) {
    return utf8::utf32to8(characters);
}

std::string Encode(char32_t character) {
    return Encode(std::u32string_view(&character, 1));
}

size_t FindInvalid(std::string_view text) {
    const auto invalid = utf8::find_invalid(text.begin(), text.end());
    return invalid == text.end() ? std::string_view::npos : size_t(invalid - text.begin());
}

int Length(std::string_view text) {
    return int(Decode(text).size());
}

std::string Substring(std::string_view text, int start, int count) {
    const std::u32string characters = Decode(text);
    // The clamp is needed because substr throws for a start past the end; here that gives an empty
    // text. A count of -1 turns into the largest size_t, which takes the rest.
    return Encode(characters.substr(size_t(std::clamp(start, 0, int(characters.size()))), size_t(count)));
}

int IndexOf(std::string_view text, std::string_view part, int start) {
    const size_t index = Decode(text).find(Decode(part), size_t(std::max(start, 0)));
    return index == std::u32string::npos ? -1 : int(index);
}

std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> result;
    for (char32_t character : Decode(text))
        result.push_back(Encode(character));
    return result;
}

char32_t ToUpper(char32_t character) {
    // The lower-case range is the upper-case one moved by the step: 'a', 0x61, falls in 0x61 to
    // 0x7A and becomes 0x41.
    for (const CaseRange& range : kCaseRanges)
        if (character >= range.firstUpper + range.toLower && character <= range.lastUpper + range.toLower)
            return character - range.toLower;
    return character;
}

char32_t ToLower(char32_t character) {
    for (const CaseRange& range : kCaseRanges)
        if (character >= range.firstUpper && character <= range.lastUpper)
            return character + range.toLower;
    return character;
}

bool IsLetter(char32_t character) {
    // A letter is a character whose two cases differ, so digits, signs and letters outside the
    // table are none.
    return ToUpper(character) != ToLower(character);
}

std::string ToUpper(std::string_view text) {
    return Map(text, ToUpper);
}

std::string ToLower(std::string_view text) {
    return Map(text, ToLower);
}

} // namespace Ruridid::Utf8
