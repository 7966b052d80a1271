/*
 * Declares a debug panel for the game clock, split into a view that only formats and writes texts
 * and a controller that changes the offset. Being an IRefreshUI, the controller is refreshed when
 * the debug dialog is shown, as well as after each shift.
 */
#pragma once

#include "engine/platform/DateTime.h"
#include "services/debug/DebugDialog.h"

namespace Ruridid {

class DateTimeService;
class UserDateTimeConfig;

/// The readings of the game clock.
class DebugTimeView : public Component {
public:
    void SetGameStartDate(const DateTime& date);
    void SetCurrentStartDate(const DateTime& date);
    void SetCheatSpan(TimeSpan span);

private:
    Ref<Text> _gameStartDate, _currentDate, _cheatSpan;
    std::string _dateFormat = "{0:dd.MM.yyyy hh:mm:ss}";
    // The Russian abbreviations stand for days, hours and minutes. Seconds are left out, so a
    // shift to midnight is shown without them.
    std::string _timeSpanFormat = "{0:d} д. {0:hh} ч. {0:mm} мин.";

    BOOST_DESCRIBE_CLASS(DebugTimeView, (Component), (), (),
                         (_gameStartDate, _currentDate, _cheatSpan, _dateFormat, _timeSpanFormat))
};

/// Moves the game clock by a day either way, or to the next midnight.
class DebugTimeController : public Component, public IRefreshUI {
public:
    void RefreshUI() override;

private:
    void OnCreate() override;
    // The common path of the buttons. A negative span moves the clock back.
    void Shift(TimeSpan span);
    void SkipToMidnight();

    Ref<DebugTimeView> _debugTimeView;
    Ref<Button> _plusDay, _minusDay, _nextDay;
    Inject<DateTimeService> _timeService;
    Inject<UserDateTimeConfig> _dateTimeConfig;

    BOOST_DESCRIBE_CLASS(DebugTimeController, (Component), (), (),
                         (_debugTimeView, _plusDay, _minusDay, _nextDay, _timeService, _dateTimeConfig))
};

void RegisterDebugTime(Registry& registry);

} // namespace Ruridid
