/*
 * Writes a time or a span into a text through "{0:...}" patterns. Both FormatTime overloads hand
 * Fill a lambda that turns a run of one letter into digits, while Fill does the scanning, the
 * escapes and the copying. A run that the lambda answers with nullopt is copied as it stands, so a
 * separator such as ':' needs no escape.
 */
#include "map/ui/TimeFormat.h"

#include "engine/base/Errors.h"
#include "engine/base/Format.h"

#include <functional>

namespace Ruridid {
namespace {

/// The text for a run of one letter; nothing when the run stands for itself.
using PartOf = std::function<std::optional<std::string>(char letter, size_t length)>;

std::string Padded(int number, size_t length) {
    const std::string digits = std::to_string(std::abs(number));
    // Taking the smaller length keeps the unsigned subtraction from wrapping: 7 at length 2 gives
    // "07", and 123 at length 2 stays "123".
    return std::string(length - std::min(length, digits.size()), '0') + digits;
}

std::string Fill(std::string_view format, const PartOf& partOf) {
    constexpr std::string_view kOpening = "{0:";
    std::string text;
    for (size_t start; (start = format.find(kOpening)) != format.npos;) {
        const size_t end = format.find('}', start);
        if (end == format.npos)
            throw ArgumentError(Format("A brace is not closed in \"{0}\"", format));
        text += format.substr(0, start);
        for (size_t at = start + kOpening.size(); at < end;) {
            // A backslash right before the closing brace escapes nothing and is copied itself.
            if (format[at] == '\\' && at + 1 < end) {
                text += format[at + 1];
                at += 2;
                continue;
            }
            // The brace at `end` stops the run at the latest, so the search never yields npos
            // here.
            const size_t length = format.find_first_not_of(format[at], at) - at;
            text += partOf(format[at], length).value_or(std::string(length, format[at]));
            at += length;
        }
        format.remove_prefix(end + 1);
    }
    return text += format;
}

} // namespace

std::string FormatTime(std::string_view format, const DateTime& time) {
    return Fill(format, [&](char letter, size_t length) -> std::optional<std::string> {
        const TimeSpan zone = time - time.ToUtc();
        switch (letter) {
            case 'd': return Padded(time.Day(), length);
            case 'M': return Padded(time.Month(), length);
            case 'y': return Padded(length > 2 ? time.Year() : time.Year() % 100, length);
            case 'H': return Padded(time.Hour(), length);
            // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
            case 'h': return Padded((time.Hour() + 11) % 12 + 1, length);
            case 'm': return Padded(time.Minute(), length);
            case 's': return Padded(time.Second(), length);
            case 'z':
                // Padded drops the sign, so it is taken from the whole offset. The length of the
                // run plays no part.
                return (zone < TimeSpan() ? "-" : "+") + Padded(zone.Hours(), 2) + ":" + Padded(zone.Minutes(), 2);
            default: return std::nullopt;
        }
    });
}

std::string FormatTime(std::string_view format, TimeSpan span) {
    return Fill(format, [&](char letter, size_t length) -> std::optional<std::string> {
        switch (letter) {
            case 'd': return Padded(span.Days(), length);
            case 'h': return Padded(span.Hours(), length);
            case 'm': return Padded(span.Minutes(), length);
            case 's': return Padded(span.Seconds(), length);
            default: return std::nullopt;
        }
    });
}

} // namespace Ruridid
