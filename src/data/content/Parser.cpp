/*
 * Cuts a text at each separator, trims the pieces and keeps those that are not empty, in their
 * order and with duplicates.
 */
#include "data/content/Parser.h"

#include <algorithm>

namespace Ruridid {

WordsParser::WordsParser(std::string separators, std::string trimmers)
    : _separators(std::move(separators)), _trimmers(std::move(trimmers)) {}

std::vector<std::string> WordsParser::Parse(std::string_view value) const {
    std::vector<std::string> result;
    AddParsed(value, result);
    return result;
}

void WordsParser::AddParsed(std::string_view value, std::vector<std::string>& result) const {
    for (size_t start = 0, end; start < value.size(); start = end + 1) {
        // Without another separator the search gives npos, which min turns into the end of the
        // text; start then passes the end and the loop stops.
        end = std::min(value.find_first_of(_separators, start), value.size());
        if (const std::string_view piece = TrimAny(value.substr(start, end - start), _trimmers); !piece.empty())
            result.emplace_back(piece);
    }
}

std::vector<std::string> Parser::Parse(std::string_view value) {
    // The hyphen trims but does not separate: "ма-ма, -па" gives "ма-ма" and "па".
    static const WordsParser parser("., ;\n", "., ;\n\r-");
    return parser.Parse(value);
}

std::string_view TrimAny(std::string_view text, std::string_view characters) {
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    // For a text with nothing left, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

} // namespace Ruridid
