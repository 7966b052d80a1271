#pragma once

#include <boost/describe.hpp>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ruridid {

/// The value of a table cell or of a row's field: a std::string, a number, a flag, anything else, or nothing.
using Cell = std::any;

/// A row that tidies itself once its cells have been read.
struct IBuildRow {
    virtual ~IBuildRow() = default;
    virtual void BuildRow() = 0;
};

/// Reads a CSV cell of a type that the tables do not know.
struct ICustomParser {
    virtual ~ICustomParser() = default;
    virtual Cell Parse(std::string_view text) const = 0;
};

struct IToSheet {
    virtual ~IToSheet() = default;
    virtual Cell ToSheet(const Cell& value) const = 0;
};

struct IFromSheet {
    virtual ~IFromSheet() = default;
    virtual Cell FromSheet(const Cell& value) const = 0;
};

struct ISheetConverter : IToSheet, IFromSheet {};

/// What the conversions need to know about the type of a column.
struct ColumnType {
    enum class Kind { Other, Text, Integer, Float, Double, Flag, Enumeration };

    Kind kind = Kind::Other;
    const std::type_info* type = &typeid(void);
    Cell defaultValue;
    /// For an enumeration: the value of a name, or nothing; and the value of a number.
    Cell (*fromName)(const char* name) = nullptr;
    Cell (*fromNumber)(int number) = nullptr;

    template <class T>
    static ColumnType Of() {
        ColumnType result{Kind::Other, &typeid(T), T()};
        if constexpr (std::is_same_v<T, std::string>) {
            result.kind = Kind::Text;
        } else if constexpr (std::is_same_v<T, int>) {
            result.kind = Kind::Integer;
        } else if constexpr (std::is_same_v<T, float>) {
            result.kind = Kind::Float;
        } else if constexpr (std::is_same_v<T, double>) {
            result.kind = Kind::Double;
        } else if constexpr (std::is_same_v<T, bool>) {
            result.kind = Kind::Flag;
        } else if constexpr (std::is_enum_v<T>) {
            result.kind = Kind::Enumeration;
            result.fromName = [](const char* name) {
                T value;
                return boost::describe::enum_from_string(name, value) ? Cell(value) : Cell();
            };
            result.fromNumber = [](int number) { return Cell(T(number)); };
        }
        return result;
    }
};

/// Binds a table's column to a field of the row type, or to a getter and a setter.
class Column {
public:
    template <class Row, class T>
    Column(std::string name, T Row::* field)
        : columnName(std::move(name)),
          columnType(ColumnType::Of<T>()),
          _set([field](void* row, const Cell& value) { static_cast<Row*>(row)->*field = std::any_cast<T>(value); }),
          _get([field](const void* row) { return Cell(static_cast<const Row*>(row)->*field); }) {}

    template <class Row, class T>
    Column(std::string name, T (Row::*get)() const, void (Row::*set)(T))
        : columnName(std::move(name)),
          columnType(ColumnType::Of<T>()),
          _set([set](void* row, const Cell& value) { (static_cast<Row*>(row)->*set)(std::any_cast<T>(value)); }),
          _get([get](const void* row) { return Cell((static_cast<const Row*>(row)->*get)()); }) {}

    /// The same column, read or written by a `Converter`: an ICustomParser, an IFromSheet, an IToSheet or several.
    template <class Converter>
    Column With() && {
        const auto converter = std::make_shared<const Converter>();
        if constexpr (std::is_base_of_v<ICustomParser, Converter>)
            customParser = converter;
        if constexpr (std::is_base_of_v<IFromSheet, Converter>)
            converterFromSheet = converter;
        if constexpr (std::is_base_of_v<IToSheet, Converter>)
            converterToSheet = converter;
        return std::move(*this);
    }

    /// An empty cell gives the field its type's default; one of another type throws.
    void SetValue(void* row, const Cell& value) const {
        _set(row, value.has_value() ? value : columnType.defaultValue);
    }
    Cell GetValue(const void* row) const { return _get(row); }

    std::string columnName;
    ColumnType columnType;
    std::shared_ptr<const ICustomParser> customParser;
    std::shared_ptr<const IFromSheet> converterFromSheet;
    std::shared_ptr<const IToSheet> converterToSheet;

private:
    std::function<void(void*, const Cell&)> _set;
    std::function<Cell(const void*)> _get;
};

/// The columns of a row type, which gives them from `static TypeProperties Columns()`.
class TypeProperties {
public:
    TypeProperties(std::initializer_list<Column> columns) : _columns(columns) {}

    const std::vector<Column>& GetColumns() const { return _columns; }
    /// The first column of exactly this name, or null.
    const Column* Find(std::string_view columnName) const;

private:
    std::vector<Column> _columns;
};

} // namespace Ruridid
