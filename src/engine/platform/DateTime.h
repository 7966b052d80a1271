#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace Ruridid {

/// A length of time in ticks of 100 nanoseconds. Sums stop at the ends of the range instead of overflowing.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    int64_t Ticks() const { return _ticks; }
    double TotalSeconds() const { return double(_ticks) / kTicksPerSecond; }
    double TotalHours() const { return double(_ticks) / kTicksPerHour; }
    double TotalDays() const { return double(_ticks) / kTicksPerDay; }

    // The parts of the span, each cut towards zero and with the span's sign.
    int Days() const { return int(_ticks / kTicksPerDay); }
    int Hours() const { return int(_ticks / kTicksPerHour % 24); }
    int Minutes() const { return int(_ticks / kTicksPerMinute % 60); }
    int Seconds() const { return int(_ticks / kTicksPerSecond % 60); }

    /// "[-][days.]hh:mm:ss"
    std::string ToString() const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-() const { return TimeSpan(_ticks == INT64_MIN ? INT64_MAX : -_ticks); }
    TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t _ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

/// A reading of a calendar and clock between the years 1 and 9999, in ticks of 100 nanoseconds; whatever would fall
/// outside stops at the ends. Sums, differences and comparisons go by the reading: to order instants across a change
/// of zone or of summer time, compare ToUtc().
class DateTime {
public:
    DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    /// The device's local time, by the WallClock.
    static DateTime Now() { return UtcNow().ToLocal(); }
    static DateTime UtcNow();

    /// The stored form: the kind in the top two bits, below it the ticks, which for a local time are those of UTC.
    int64_t ToPacked() const;
    static DateTime FromPacked(int64_t packed);

    /// Only a local time changes.
    DateTime ToUtc() const;
    /// Only a UTC time changes.
    DateTime ToLocal() const;

    int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    /// The midnight that began this day.
    DateTime Date() const { return DateTime(_ticks - TimeOfDay().Ticks(), _kind); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::kTicksPerDay); }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }

    /// "dd.MM.yyyy hh:mm:ss"
    std::string ToString() const;

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(_ticks - other._ticks); }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    int64_t UtcTicks() const;

    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
    /// Known for a local time made from an instant. It tells apart the two passes of the hour that autumn repeats.
    std::optional<int64_t> _utcOffset;
};

} // namespace Ruridid
