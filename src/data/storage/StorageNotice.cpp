#include "data/storage/StorageNotice.h"

#include "data/storage/TovuUserModel.h"
#include "engine/base/Log.h"
#include "engine/platform/StoredSettings.h"

namespace Ruridid {

void StorageNotice::OnCreate() {
    UnsavedModels::Current().firstFailure += Bind(this, [this] { Tell(_failedSaveMessage); });
}

void StorageNotice::OnStart() {
    if (!StoredSettings::Current().IsKeptOnDisk())
        Tell(_readOnlyMessage);
}

void StorageNotice::Tell(const std::string& message) {
    if (std::exchange(_isTold, true))
        return;
    Log::Info("Told the parent: {0}", message);
    _toast->Show({message, _seconds});
}

} // namespace Ruridid
