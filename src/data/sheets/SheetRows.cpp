#include "data/sheets/SheetRows.h"

#include "data/sheets/Csv.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/Utf8.h"

#include <charconv>

namespace Ruridid {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

template <class Real>
Real ParseReal(std::string_view text) {
    return ParseNumber<Real>(ReplaceAll(text, ",", ".")).value_or(0);
}

Cell ParseEnumeration(const ColumnType& type, std::string_view text) {
    if (const std::optional<int> number = ParseNumber<int>(text))
        return type.fromNumber(*number);
    Cell value = type.fromName(std::string(Trim(text)).c_str());
    if (!value.has_value())
        Log::Error("Failed tried to parse enum {0} from value {1}; exception: {2}", NameOf(*type.type), text,
                   "no such name");
    return value;
}

std::vector<const Column*> MapHeaders(const std::vector<std::string>& headers, const TypeProperties& columns) {
    std::vector<const Column*> mapped;
    for (const std::string& header : headers)
        mapped.push_back(columns.Find(header));
    return mapped;
}

template <class... Types>
std::string FormatAny(const Cell& cell) {
    std::string text;
    ((cell.type() == typeid(Types) ? void(text = Format("{0}", std::any_cast<Types>(cell))) : void()), ...);
    return text;
}

} // namespace

const Column* TypeProperties::Find(std::string_view columnName) const {
    const auto found = std::ranges::find(_columns, columnName, &Column::columnName);
    return found == _columns.end() ? nullptr : &*found;
}

void FillRows(std::string_view csv, std::string_view tableName, const TypeProperties& columns,
              const RowMaker& makeRow) {
    const CSVStringReader reader(csv);
    const std::vector<const Column*> mapped = MapHeaders(reader.fieldHeaders, columns);
    for (const std::vector<std::string>& record : reader.records) {
        void* row = makeRow();
        for (size_t i = 0; i < mapped.size(); ++i) {
            const Column* column = mapped[i];
            if (!column)
                continue;
            try {
                const std::string_view text = i < record.size() ? record[i] : std::string_view();
                column->SetValue(row, ConvertFieldValue(column->customParser.get(), column->columnType, text));
            } catch (const std::exception&) {
                Log::Warning("table:{0}", tableName);
                Log::Warning("property:{0}", column->columnName);
                Log::Exception();
            }
        }
    }
}

Cell ConvertFieldValue(const ICustomParser* customParser, const ColumnType& targetType, std::string_view text) {
    if (customParser)
        return customParser->Parse(text);
    switch (targetType.kind) {
        case ColumnType::Kind::Text: return std::string(text);
        case ColumnType::Kind::Integer: return ParseNumber<int>(text).value_or(0);
        case ColumnType::Kind::Float: return ParseReal<float>(text);
        case ColumnType::Kind::Double: return ParseReal<double>(text);
        case ColumnType::Kind::Flag: return Utf8::ToLower(Trim(text)) == "true";
        case ColumnType::Kind::Enumeration: return ParseEnumeration(targetType, text);
        default: return {};
    }
}

namespace SheetConverter {

Cell ConvertFieldValue(const IFromSheet* converter, const ColumnType& targetType, const Cell& cellValue) {
    if (converter)
        return converter->FromSheet(cellValue);
    const auto* text = std::any_cast<std::string>(&cellValue);
    if (!text)
        return cellValue;
    if (targetType.kind == ColumnType::Kind::Flag)
        if (const std::optional<int> number = ParseNumber<int>(*text))
            return *number != 0;
    return Ruridid::ConvertFieldValue(nullptr, targetType, *text);
}

std::string ToText(const Cell& cell) {
    return FormatAny<std::string, const char*, int, long long, float, double, bool>(cell);
}

void FillRows(const std::vector<Line>& values, const TypeProperties& columns, const RowMaker& makeRow) {
    if (values.empty())
        return;
    if (!values.front()) {
        Log::Error("the table has no header line");
        return;
    }
    std::vector<std::string> headers;
    std::ranges::transform(*values.front(), std::back_inserter(headers), ToText);
    const std::vector<const Column*> mapped = MapHeaders(headers, columns);

    for (const Line& line : std::span(values).subspan(1)) {
        if (!line)
            continue;
        void* row = makeRow();
        for (size_t i = 0; i < mapped.size(); ++i) {
            const Column* column = mapped[i];
            if (!column)
                continue;
            try {
                const IFromSheet* converter = column->converterFromSheet.get();
                column->SetValue(row, i < line->size() ? ConvertFieldValue(converter, column->columnType, (*line)[i])
                                                       : Cell());
            } catch (const std::exception&) {
                Log::Warning("property:{0}", column->columnName);
                Log::Exception();
            }
        }
    }
}

std::vector<Cell> ToLine(const std::vector<std::string>& header, const TypeProperties& columns, const void* row) {
    std::vector<Cell> line;
    for (const Column* column : MapHeaders(header, columns)) {
        const Cell value = column ? column->GetValue(row) : Cell();
        line.push_back(column && column->converterToSheet ? column->converterToSheet->ToSheet(value) : value);
    }
    return line;
}

} // namespace SheetConverter

} // namespace Ruridid
