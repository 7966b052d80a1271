#pragma once

#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"

namespace Ruridid {

/// Tells the parent, once in a run, what became of the child's progress: at the start that it came back from its last
/// good copy, or that the data folder cannot be written; or, at the first save that the disk refuses, that it is not
/// being kept. It only words the line and raises it (`ParentNotices`); the shell shows it.
class StorageNotice : public Component {
public:
    /// The line that says that the progress came back as it was at `kept`, told on the day `now`: "today, 14:05",
    /// "yesterday", or the date.
    std::string RestoredMessage(const DateTime& kept, const DateTime& now) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void Tell(const std::string& message);

    std::string _readOnlyMessage;
    std::string _failedSaveMessage;
    /// {0} is when the copy was made, as one of the three below.
    std::string _restoredMessage;
    /// {0} and {1} are the hour and the minute.
    std::string _today;
    std::string _yesterday;
    /// {0} is the day, {1} the month's name, {2} the year.
    std::string _date;
    std::string _dateInOtherYear;
    /// The months' names as a date has them, from January.
    std::vector<std::string> _months;
    float _seconds = 6;
    bool _isTold = false;

    BOOST_DESCRIBE_CLASS(StorageNotice, (Component), (), (),
                         (_readOnlyMessage, _failedSaveMessage, _restoredMessage, _today, _yesterday, _date,
                          _dateInOtherYear, _months, _seconds))
};

} // namespace Ruridid
