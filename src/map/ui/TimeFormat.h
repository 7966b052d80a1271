#pragma once

#include "engine/platform/DateTime.h"

#include <string_view>

namespace Ruridid {

/// Fills every "{0:pattern}". In a pattern, runs of `d M y H h m s` stand for the parts of the time (`h` on the
/// twelve-hour clock), padded with zeros to their length, and `zzz` for the zone's offset. A backslash takes the next
/// character as it is.
std::string FormatTime(std::string_view format, const DateTime& time);
/// The same with `d h m s`, for the whole days of a span and what is left over. The sign is not shown.
std::string FormatTime(std::string_view format, TimeSpan span);

} // namespace Ruridid
