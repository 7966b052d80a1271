#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Ruridid {

/// One argument of Format: a text, a number, a flag or an enumerator (shown as its number).
struct FormatArgument {
    template <class T>
    FormatArgument(const T& argument) {
        if constexpr (std::is_same_v<T, bool>)
            value = std::string_view(argument ? "True" : "False");
        else if constexpr (std::is_same_v<T, char>)
            value = std::string_view(&argument, 1);
        else if constexpr (std::is_floating_point_v<T>)
            value = argument;
        else if constexpr (std::is_unsigned_v<T>)
            value = static_cast<unsigned long long>(argument);
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            value = static_cast<long long>(argument);
        else
            value = std::string_view(argument);
    }

    std::variant<std::string_view, long long, unsigned long long, float, double> value;
};

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);
inline std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    return FormatList(format, std::span(arguments.begin(), arguments.size()));
}

/// Fills "{0}", "{1:00}" (at least two digits) and "{2:0.0}" (one decimal); "{{" and "}}" are braces.
/// The format may come from data: a malformed one throws ArgumentError.
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    return FormatList(format, {FormatArgument(arguments)...});
}

/// The pieces between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

} // namespace Ruridid
