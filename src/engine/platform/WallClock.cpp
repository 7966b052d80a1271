/*
 * Tells the time either from the system clock or, once `_virtualLaunch` is set, as that instant
 * plus the App's unscaled time since launch.
 */
#include "engine/platform/WallClock.h"

#include "engine/scene/App.h"

#include <ctime>

namespace Ruridid {
namespace {

using namespace std::chrono;

WallClock::Duration SinceLaunch() {
    return round<WallClock::Duration>(duration<double>(Time::UnscaledNow()));
}

} // namespace

WallClock& WallClock::Current() {
    return App::Current().Get<WallClock>();
}

WallClock::WallClock() {
    if (!App::Current().Options().realTime) {
        _virtualLaunch = kVirtualStart;
        _utcOffset = hours(3);
    }
}

WallClock::Instant WallClock::Now() const {
    return _virtualLaunch ? *_virtualLaunch + SinceLaunch() : floor<Duration>(system_clock::now());
}

seconds WallClock::UtcOffsetAt(Instant instant) const {
    if (_utcOffset)
        return *_utcOffset;
    const std::time_t time = floor<seconds>(instant).time_since_epoch().count();
    std::tm local{};
    return seconds(localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}

void WallClock::Set(Instant now) {
    // Stores the launch instant that makes Now give `now` in this frame: 12:00:00 set 5 s after
    // launch stores 11:59:55, and 2 s later Now gives 12:00:02.
    _virtualLaunch = now - SinceLaunch();
}

} // namespace Ruridid
