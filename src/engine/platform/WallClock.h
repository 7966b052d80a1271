#pragma once

#include <chrono>
#include <optional>

namespace Ruridid {

/// The date, the time of day and the time zone. The app reads the system's. Once set, and from the start in an App
/// that does not run in real time, the clock is virtual: it moves only with the App's frames, so that a run can be
/// repeated.
class WallClock {
public:
    using Duration = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    using Instant = std::chrono::sys_time<Duration>;

    /// Where a virtual clock starts unless it is set: noon of 15 January 2024 in its zone, which is UTC+3.
    static constexpr Instant kVirtualStart =
        std::chrono::sys_days(std::chrono::year(2024) / 1 / 15) + std::chrono::hours(9);

    static WallClock& Current();

    WallClock();

    Instant Now() const;
    /// Local time minus UTC at that instant.
    std::chrono::seconds UtcOffsetAt(Instant instant) const;

    /// Makes the clock virtual, reading `now` at this frame.
    void Set(Instant now);
    /// Moves the clock, which becomes virtual, forward or back.
    void Shift(Duration span) { Set(Now() + span); }
    /// Replaces the system's time zone with a fixed one.
    void SetUtcOffset(std::chrono::seconds offset) { _utcOffset = offset; }

private:
    std::optional<Instant> _virtualLaunch;
    std::optional<std::chrono::seconds> _utcOffset;
};

} // namespace Ruridid
