/*
 * Fetches the shared ParentNotices from the running App on each call.
 */
#include "shell/events/ParentNotices.h"

#include "engine/scene/App.h"

namespace Ruridid {

ParentNotices& ParentNotices::Current() {
    return App::Current().Get<ParentNotices>();
}

} // namespace Ruridid
