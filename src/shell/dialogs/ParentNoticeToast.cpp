/*
 * Subscribes to the current ParentNotices when created, then logs each notice and passes it to the
 * toast with its seconds as the duration.
 */
#include "shell/dialogs/ParentNoticeToast.h"

#include "engine/base/Log.h"
#include "shell/dialogs/Toast.h"
#include "shell/events/ParentNotices.h"

namespace Ruridid {

void ParentNoticeToast::OnCreate() {
    ParentNotices::Current().told += Bind(this, &ParentNoticeToast::Show);
}

void ParentNoticeToast::Show(const ParentNotice& notice) {
    Log::Info("Told the parent: {0}", notice.message);
    _toast->Show({notice.message, notice.seconds});
}

} // namespace Ruridid
