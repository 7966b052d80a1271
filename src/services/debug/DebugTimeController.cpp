/*
 * Shifts the game clock through a stored offset and shows the outcome. The three buttons end in
 * Shift, which changes the offset and then has the view read everything again.
 */
#include "services/debug/DebugTimeController.h"

#include "data/user/UserDateTime.h"
#include "engine/text/Text.h"
#include "map/ui/TimeFormat.h"

namespace Ruridid {

void DebugTimeView::SetGameStartDate(const DateTime& date) {
    _gameStartDate->SetText(FormatTime(_dateFormat, date));
}

void DebugTimeView::SetCurrentStartDate(const DateTime& date) {
    _currentDate->SetText(FormatTime(_dateFormat, date));
}

void DebugTimeView::SetCheatSpan(TimeSpan span) {
    _cheatSpan->SetText(FormatTime(_timeSpanFormat, span));
}

void DebugTimeController::OnCreate() {
    _plusDay->click += Bind(this, [this] { Shift(TimeSpan::FromDays(1)); });
    _minusDay->click += Bind(this, [this] { Shift(TimeSpan::FromDays(-1)); });
    _nextDay->click += Bind(this, &DebugTimeController::SkipToMidnight);
}

void DebugTimeController::Shift(TimeSpan span) {
    // The offset changes first, because RefreshUI reads the time and the offset back from their
    // owners and is not given the span.
    _dateTimeConfig->AddOffset(span);
    RefreshUI();
}

void DebugTimeController::SkipToMidnight() {
    const DateTime now = _timeService->GetTime();
    // Adds what is left of the day: at 21:30 the shift is 2 hours 30 minutes. At midnight exactly
    // it is a whole day, so the button still moves the clock.
    Shift(now.Date().AddDays(1) - now);
}

void DebugTimeController::RefreshUI() {
    _debugTimeView->SetCurrentStartDate(_timeService->GetTime());
    _debugTimeView->SetGameStartDate(_dateTimeConfig->GetUserData().GetStartTime());
    _debugTimeView->SetCheatSpan(_dateTimeConfig->GetUserData().GetOffset());
}

void RegisterDebugTime(Registry& registry) {
    registry.Add<DebugTimeView, DebugTimeController>();
}

} // namespace Ruridid
