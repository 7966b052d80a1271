/*
 * Three events can lead to Tell: a failed save, a copy taken up, and settings that are not kept on
 * disk. The first one told silences the rest through _isTold, so the order of the checks decides
 * which message wins.
 */
#include "data/storage/StorageNotice.h"

#include "data/storage/LastGoodCopies.h"
#include "data/storage/TovuUserModel.h"
#include "engine/base/Format.h"
#include "engine/platform/StoredSettings.h"
#include "shell/events/ParentNotices.h"

namespace Ruridid {

void StorageNotice::OnCreate() {
    UnsavedModels::Current().firstFailure += Bind(this, [this] { Tell(_failedSaveMessage); });
}

void StorageNotice::OnStart() {
    // Checked before the disk, so a restored copy is told in preference to a read-only folder.
    if (const std::optional<DateTime>& kept = LastGoodCopies::Current().TakenUp())
        Tell(RestoredMessage(*kept, DateTime::Now()));
    if (!StoredSettings::Current().IsKeptOnDisk())
        Tell(_readOnlyMessage);
}

std::string StorageNotice::RestoredMessage(const DateTime& kept, const DateTime& now) const {
    // Counts calendar days, not hours: a copy from 23:50 told at 00:10 is "yesterday".
    const int daysAgo = (now.Date() - kept.Date()).Days();
    std::string when;
    // A negative count, as after the clock was set back, also reads as today.
    if (daysAgo <= 0)
        when = Format(_today, kept.Hour(), kept.Minute());
    else if (daysAgo == 1)
        when = _yesterday;
    else
        when = Format(kept.Year() == now.Year() ? _date : _dateInOtherYear, kept.Day(),
                      _months.size() >= size_t(kept.Month()) ? _months[size_t(kept.Month() - 1)] : "", kept.Year());
    return Format(_restoredMessage, when);
}

void StorageNotice::Tell(const std::string& message) {
    if (std::exchange(_isTold, true))
        return;
    ParentNotices::Current().told({message, _seconds});
}

} // namespace Ruridid
