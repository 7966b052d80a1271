/*
 * Derives the game's time from the device clock and a stored offset, and counts play days from it.
 */
#include "data/user/UserDateTime.h"

#include "core/async/Timeline.h"

namespace Ruridid {

DateTime DateTimeService::GetTime() const {
    _dateTimeConfig->Load();
    return DateTime::Now() + _dateTimeConfig->GetUserData().GetOffset();
}

int DateTimeService::GetCurrentPlayDay() const {
    // GetTime() has loaded the record, so the start time below is current too.
    const DateTime now = GetTime();
    return (now - _dateTimeConfig->GetUserData().GetStartTime()).Days();
}

Promise<> DateTimeService::Sync() {
    co_await Timeline::Delay(0.001f, true);
}

} // namespace Ruridid
