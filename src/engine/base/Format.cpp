/*
 * Fills brace placeholders from type-erased arguments and offers small helpers for cutting and
 * joining text. FormatList walks the format once, copying plain characters; for a placeholder it
 * parses the index and pattern, then visits the argument's variant, which picks the Show overload.
 * A placeholder it cannot parse throws, so no partly filled text is returned.
 */
#include "engine/base/Format.h"

#include "engine/base/Errors.h"

#include <fmt/format.h>

#include <charconv>

namespace Ruridid {
namespace {

template <class Number>
std::string Show(Number number, std::string_view pattern) {
    if (pattern.empty())
        return fmt::to_string(number);
    const size_t point = pattern.find('.');
    // The pattern's length is the least width, and a minus sign gets a place of its own: -5 with
    // "00" has width 3 and shows as "-05".
    const size_t width = pattern.size() + (double(number) < 0 ? 1 : 0);
    if constexpr (std::is_integral_v<Number>) {
        if (point == std::string_view::npos)
            return fmt::format("{:0{}}", number, width);
    }
    // The digits after the point set the precision: "00.0" is width 4 with one decimal, so 2.5
    // gives "02.5".
    return fmt::format("{:0{}.{}f}", double(number), width,
                       point == std::string_view::npos ? 0 : pattern.size() - point - 1);
}

std::string Show(std::string_view text, std::string_view) {
    return std::string(text);
}

} // namespace

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
    const auto malformed = [&] { return ArgumentError("Malformed format string: " + std::string(format)); };
    std::string result;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '{' && c != '}') {
            result += c;
        } else if (i + 1 < format.size() && format[i + 1] == c) {
            // Takes one brace and steps onto its twin, which the loop's own increment then passes.
            result += format[i++];
        } else {
            const size_t close = format.find('}', i);
            if (c == '}' || close == std::string_view::npos)
                throw malformed();
            size_t index = 0;
            const char* end = format.data() + close;
            const auto [rest, error] = std::from_chars(format.data() + i + 1, end, index);
            // The index is unsigned, so from_chars refuses an empty or negative one.
            if (error != std::errc() || index >= arguments.size() || (rest != end && *rest != ':'))
                throw malformed();
            const std::string_view pattern(rest == end ? end : rest + 1, end);
            // Show looks only at the pattern's length and first point, so other characters must be
            // stopped here.
            if (pattern.find_first_not_of("0.") != std::string_view::npos)
                throw malformed();
            result += std::visit([&](auto value) { return Show(value, pattern); }, arguments[index].value);
            i = close;
        }
    }
    return result;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kSpaces);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 for ever without shortening the text. The search goes on
    // behind each match, so inserted text is not replaced again.
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;
         text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

} // namespace Ruridid
