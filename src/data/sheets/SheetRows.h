#pragma once

#include "data/sheets/Column.h"

#include <optional>

namespace Ruridid {

/// Makes a new row and gives its address, which stays good until the next call.
using RowMaker = std::function<void*()>;

/// Fills one row for each record of a CSV text. Headers without a column are ignored. A cell that cannot be converted
/// is logged under `tableName` and skipped.
void FillRows(std::string_view csv, std::string_view tableName, const TypeProperties& columns, const RowMaker& makeRow);

/// The value of a CSV cell. A number or flag that does not parse is 0 or false; an unknown enumerator is logged and,
/// like any unknown type, gives nothing.
Cell ConvertFieldValue(const ICustomParser* customParser, const ColumnType& targetType, std::string_view text);

/// Lets rows that are IBuildRow tidy themselves.
template <class Row>
void BuildRows(std::vector<Row>& rows) {
    if constexpr (std::is_base_of_v<IBuildRow, Row>)
        for (Row& row : rows)
            row.BuildRow();
}

/// The rows of a CSV text.
template <class Row>
std::vector<Row> ReadRows(std::string_view csv, std::string_view tableName) {
    std::vector<Row> rows;
    FillRows(csv, tableName, Row::Columns(), [&rows] { return &rows.emplace_back(); });
    BuildRows(rows);
    return rows;
}

/// Converts between rows and the lists of cells that a spreadsheet's programming interface deals in.
namespace SheetConverter {

/// A line of cells; one that the service left out is absent.
using Line = std::optional<std::vector<Cell>>;

/// Like the CSV conversion, but a cell that is not a text passes unchanged and a flag may be a number.
Cell ConvertFieldValue(const IFromSheet* converter, const ColumnType& targetType, const Cell& cellValue);
/// A cell as a text.
std::string ToText(const Cell& cell);

void FillRows(const std::vector<Line>& values, const TypeProperties& columns, const RowMaker& makeRow);
std::vector<Cell> ToLine(const std::vector<std::string>& header, const TypeProperties& columns, const void* row);

/// The first line is the header.
template <class Row>
std::vector<Row> ToObjects(const std::vector<Line>& values) {
    std::vector<Row> rows;
    FillRows(values, Row::Columns(), [&rows] { return &rows.emplace_back(); });
    BuildRows(rows);
    return rows;
}

/// The header, then a line for each row; nothing at all for an empty header.
template <class Row>
std::vector<Line> ToRows(const std::vector<std::string>& header, const std::vector<Row>& values) {
    if (header.empty())
        return {};
    const TypeProperties columns = Row::Columns();
    std::vector<Line> lines{std::vector<Cell>(header.begin(), header.end())};
    for (const Row& row : values)
        lines.push_back(ToLine(header, columns, &row));
    return lines;
}

} // namespace SheetConverter

} // namespace Ruridid
