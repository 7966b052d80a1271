#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Ruridid {

/// Splits a table cell into the values that it lists. Separators and trimmers are ASCII characters.
class WordsParser {
public:
    WordsParser(std::string separators, std::string trimmers);

    std::vector<std::string> Parse(std::string_view value) const;
    void AddParsed(std::string_view value, std::vector<std::string>& result) const;

private:
    std::string _separators;
    std::string _trimmers;
};

namespace Parser {

/// The values of a cell of our tables. Spaces, commas, semicolons, full stops and line breaks separate them; a hyphen
/// counts only inside a value.
std::vector<std::string> Parse(std::string_view value);

} // namespace Parser

/// The text without any of the ASCII `characters` at either end.
std::string_view TrimAny(std::string_view text, std::string_view characters);

} // namespace Ruridid
