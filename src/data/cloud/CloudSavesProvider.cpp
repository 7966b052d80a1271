#include "data/cloud/CloudSavesProvider.h"

#include "engine/platform/StoredSettings.h"

namespace Ruridid {

Promise<SavingStatus> EmulatorProvider::Save(SaveArgs args) {
    StoredSettings::Current().SetString(_prefsKey, args.content);
    co_return SavingStatus::Succeeded;
}

Promise<LoadResponse> EmulatorProvider::Load(LoadArgs) {
    co_return LoadResponse(StoredSettings::Current().GetString(_prefsKey));
}

std::unique_ptr<ICloudSavesProvider> CloudSavesEmulatorConfig::GetProvider() const {
    return std::make_unique<EmulatorProvider>(_prefsKey);
}

} // namespace Ruridid
