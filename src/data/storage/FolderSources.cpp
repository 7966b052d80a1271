/*
 * Finds the folders in which files are stored, either from Folders or by asking the current
 * Android activity over the Bridge. CreateFactory picks a factory by FolderType and the factory
 * makes the source. The path itself is looked up only when GetPath is called, and anew each time.
 */
#include "data/storage/FolderSources.h"

#include "engine/base/Errors.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/Folders.h"

namespace Ruridid {

using namespace AndroidFolderConstants;

std::filesystem::path PersistentDataFolderSource::GetPath() const {
    return Folders::Current().PersistentData();
}

std::shared_ptr<BridgeObject> AndroidFolder::CurrentActivity() {
    return Bridge::Current().Class(Bridge::kPlayerClass).Get(kCurrentActivity).AsObject();
}

std::filesystem::path AndroidDefaultFolder::GetPath() const {
    // With kGetFilesDir this amounts to currentActivity.getFilesDir().getAbsolutePath() in Java.
    return CurrentActivity()->Call(_getPathMethod).AsObject()->Call(kGetAbsolutePath).AsText();
}

std::filesystem::path AndroidAppDataFolder::GetPath() const {
    const auto activity = CurrentActivity();
    const BridgeValue manager = activity->Call(kGetPackageManager);
    // The 0 is the flags argument: no optional parts are asked for, and applicationInfo is filled
    // in without them.
    const BridgeValue package = manager.AsObject()->Call(kGetPackageInfo, {activity->Call(kGetPackageName), 0});
    return package.AsObject()->Get(kApplicationInfo).AsObject()->Get(kDataDir).AsText();
}

std::unique_ptr<IFolderSource> AndroidDefaultFolderFactory::Create() const {
    return std::make_unique<AndroidDefaultFolder>(_getPathMethod);
}

std::unique_ptr<IFolderSourceFactory> AndroidFolderSourceFactoryChooser::CreateFactory(FolderType type) {
    switch (type) {
        // None falls through to the persistent data folder, so every named value yields a factory.
        case FolderType::None:
        case FolderType::PersistentDataPath: return std::make_unique<FolderSourceFactory<PersistentDataFolderSource>>();
        case FolderType::AndroidFiles: return std::make_unique<AndroidDefaultFolderFactory>(kGetFilesDir);
        case FolderType::AndroidAppDataFolder: return std::make_unique<FolderSourceFactory<AndroidAppDataFolder>>();
    }
    // Reached only by a value outside the enum, such as a cast number.
    throw ArgumentOutOfRangeError("type");
}

} // namespace Ruridid
