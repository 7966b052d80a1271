#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Ruridid {

struct IniPair {
    std::string key;
    std::string value;

    bool operator==(const IniPair&) const = default;
};

/// Reads and writes lines of "key:value". There are no sections, comments or escapes, so a value ends at a second
/// separator, and a line without one is a key with an empty value.
class IniCustomParser {
public:
    explicit IniCustomParser(char linesSeparator = '\n', char valuesSeparator = ':')
        : _linesSeparator(linesSeparator), _valuesSeparator(valuesSeparator) {}

    std::vector<IniPair> Parse(std::string_view content) const;
    std::string Format(std::span<const IniPair> pairs) const;

private:
    char _linesSeparator;
    char _valuesSeparator;
};

/// Reads key-value text into items, one for each pair.
template <class T = void>
class IniParser {
public:
    explicit IniParser(std::function<T(const IniPair&)> toItem) : _toItem(std::move(toItem)) {}

    std::vector<T> Parse(std::string_view content) const {
        std::vector<T> items;
        for (const IniPair& pair : IniCustomParser().Parse(content))
            items.push_back(_toItem(pair));
        return items;
    }

private:
    std::function<T(const IniPair&)> _toItem;
};

/// Key-value text with the usual separators.
template <>
class IniParser<void> {
public:
    static std::vector<IniPair> Parse(std::string_view content) { return IniCustomParser().Parse(content); }
    static std::string Format(std::span<const IniPair> pairs) { return IniCustomParser().Format(pairs); }
};

/// Writes items as key-value text, leaving out those that give no key.
template <class T>
class IniFormatter {
public:
    explicit IniFormatter(std::function<IniPair(const T&)> toPair) : _toPair(std::move(toPair)) {}

    std::string Format(std::span<const T> items) const {
        std::vector<IniPair> pairs;
        for (const T& item : items)
            if (IniPair pair = _toPair(item); !pair.key.empty())
                pairs.push_back(std::move(pair));
        return IniParser<>::Format(pairs);
    }

private:
    std::function<IniPair(const T&)> _toPair;
};

} // namespace Ruridid
