#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Ruridid {

/// A CSV text as headers and records. A record may have fewer or more fields than there are headers: a comma at the
/// end of a line adds no field, and an empty line has none.
struct CSVStringReader {
    explicit CSVStringReader(std::string_view csvString);

    /// Splits at the separators that stand outside double quotes, keeping the quotes. An empty last piece is dropped.
    static std::vector<std::string_view> SmartSplit(std::string_view text, char separator);

    std::vector<std::string> fieldHeaders;
    std::vector<std::vector<std::string>> records;
};

} // namespace Ruridid
