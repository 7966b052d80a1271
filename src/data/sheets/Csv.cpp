#include "data/sheets/Csv.h"

#include "data/content/Parser.h"
#include "engine/base/Format.h"

namespace Ruridid {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Unquote(std::string_view field) {
    if (field.size() < 2 || field.front() != '"' || field.back() != '"')
        return std::string(field);
    return ReplaceAll(field.substr(1, field.size() - 2), "\"\"", "\"");
}

} // namespace

CSVStringReader::CSVStringReader(std::string_view csvString) {
    if (csvString.starts_with(kByteOrderMark))
        csvString.remove_prefix(kByteOrderMark.size());
    const std::vector<std::string_view> lines = SmartSplit(csvString, '\n');
    if (lines.empty())
        return;

    fieldHeaders = Split(TrimAny(lines.front(), "\r"), ',');
    for (const std::string_view line : std::span(lines).subspan(1)) {
        std::vector<std::string>& record = records.emplace_back();
        for (const std::string_view field : SmartSplit(TrimAny(line, "\r"), ','))
            record.push_back(Unquote(field));
    }
}

std::vector<std::string_view> CSVStringReader::SmartSplit(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    bool inQuotes = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') {
            inQuotes = !inQuotes;
        } else if (text[i] == separator && !inQuotes) {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    if (start < text.size())
        pieces.push_back(text.substr(start));
    return pieces;
}

} // namespace Ruridid
