/*
 * Converts between tick counts, calendar fields and a packed 64-bit form. Calendar work goes
 * through InstantOf, which moves ticks counted from the year 1 to the 1970 epoch of std::chrono,
 * and zone offsets come from the current WallClock. FromPacked fixes the offset of a local time,
 * and UtcTicks uses that offset or works one out from the reading.
 */
#include "engine/platform/DateTime.h"

#include "engine/base/Format.h"
#include "engine/platform/WallClock.h"

#include <algorithm>
#include <cmath>

namespace Ruridid {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kUnixEpoch = 719'162 * TimeSpan::kTicksPerDay;
constexpr int64_t kLastTick = 3'652'059 * TimeSpan::kTicksPerDay - 1;
constexpr int kKindShift = 62;
constexpr int64_t kTickCeiling = int64_t(1) << kKindShift;

WallClock::Instant InstantOf(int64_t ticks) {
    return WallClock::Instant(WallClock::Duration(ticks - kUnixEpoch));
}

int64_t UtcOffsetAt(int64_t utcTicks) {
    return WallClock::Current().UtcOffsetAt(InstantOf(utcTicks)).count() * TimeSpan::kTicksPerSecond;
}

chrono::year_month_day CalendarDay(int64_t ticks) {
    // Rounding down, not towards zero, keeps times before 1970 on their own day: noon on 31
    // December 1969 is -0.5 days, which becomes -1.
    return floor<chrono::days>(InstantOf(ticks));
}

int64_t TicksOf(int year, int month, int day, int hour, int minute, int second) {
    const WallClock::Instant instant = chrono::sys_days(chrono::year(year) / month / day) + chrono::hours(hour) +
                                       chrono::minutes(minute) + chrono::seconds(second);
    return kUnixEpoch + instant.time_since_epoch().count();
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Clamped first, because llround has no defined result outside the range of int64_t.
    return TimeSpan(std::llround(std::clamp(seconds * kTicksPerSecond, -9e18, 9e18)));
}

std::string TimeSpan::ToString() const {
    const TimeSpan length = _ticks < 0 ? -*this : *this;
    return Format("{0}{1}{2:00}:{3:00}:{4:00}", _ticks < 0 ? "-" : "", Days() ? Format("{0}.", length.Days()) : "",
                  length.Hours(), length.Minutes(), length.Seconds());
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t sum = 0;
    // A sum overflows only when both signs agree, so the sign of _ticks tells which end was
    // passed.
    return TimeSpan(!__builtin_add_overflow(_ticks, other._ticks, &sum) ? sum : _ticks < 0 ? INT64_MIN : INT64_MAX);
}

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : _ticks(std::clamp<int64_t>(ticks, 0, kLastTick)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(TicksOf(year, month, day, hour, minute, second), kind) {}

DateTime DateTime::UtcNow() {
    return DateTime(kUnixEpoch + WallClock::Current().Now().time_since_epoch().count(), DateTimeKind::Utc);
}

int64_t DateTime::ToPacked() const {
    return int64_t(uint64_t(_kind) << kKindShift) | (UtcTicks() & (kTickCeiling - 1));
}

DateTime DateTime::FromPacked(int64_t packed) {
    int64_t ticks = packed & (kTickCeiling - 1);
    if (packed >= 0)
        return DateTime(ticks, DateTimeKind(packed >> kKindShift));
    // A local time early in the year 1 can have negative UTC ticks, which the mask in ToPacked
    // wraps to just under the ceiling. At two hours ahead, tick 0 is stored as the ceiling less
    // 72'000'000'000. Real readings end well below that last day.
    if (ticks > kTickCeiling - TimeSpan::kTicksPerDay)
        ticks -= kTickCeiling;
    const int64_t offset = UtcOffsetAt(ticks);
    DateTime local(ticks + offset, DateTimeKind::Local);
    local._utcOffset = offset;
    return local;
}

int64_t DateTime::UtcTicks() const {
    if (_kind != DateTimeKind::Local)
        return _ticks;
    // The offset is looked up twice, since the first lookup takes the local reading for UTC and
    // may land beyond a zone change.
    return _ticks - (_utcOffset ? *_utcOffset : UtcOffsetAt(_ticks - UtcOffsetAt(_ticks)));
}

DateTime DateTime::ToUtc() const {
    return _kind == DateTimeKind::Local ? DateTime(UtcTicks(), DateTimeKind::Utc) : *this;
}

DateTime DateTime::ToLocal() const {
    // INT64_MIN sets the top bit, the packed mark of Local; the ticks stay below bit 62.
    return _kind == DateTimeKind::Utc ? FromPacked(INT64_MIN | _ticks) : *this;
}

int DateTime::Year() const {
    return int(CalendarDay(_ticks).year());
}

int DateTime::Month() const {
    return int(unsigned(CalendarDay(_ticks).month()));
}

int DateTime::Day() const {
    return int(unsigned(CalendarDay(_ticks).day()));
}

std::string DateTime::ToString() const {
    return Format("{0:00}.{1:00}.{2:0000} {3}", Day(), Month(), Year(), TimeOfDay().ToString());
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Adding nothing returns the same object and so keeps _utcOffset, which a newly built DateTime
    // lacks.
    return span == TimeSpan() ? *this : DateTime((TimeSpan(_ticks) + span).Ticks(), _kind);
}

} // namespace Ruridid
