/*
 * Holds the app's one default storage, builds storages by StorageType and moves files between
 * them. The default starts as the Android files folder and stays so until OverrideStorage replaces
 * it; the IO helpers look it up on each call and so follow the change. Migrate works on two
 * storages of its own and leaves the default alone.
 */
#include "data/storage/TovuStorage.h"

#include "data/storage/LastGoodCopies.h"
#include "data/storage/TovuUserModel.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/scene/App.h"

namespace Ruridid {
namespace {

struct SharedStorage {
    std::unique_ptr<IStorage> storage = TovuStorage::CreateStorage(StorageType::AndroidFiles);
};

// The folder factory is needed only for this line: the source it creates passes into shared
// ownership, and every FileStorage made later shares it.
std::unique_ptr<IStorageFactory> FilesIn(FolderType folder) {
    return std::make_unique<FileStorageFactory>(FolderSourceFactoryChooser::CreateFactory(folder)->Create());
}

} // namespace

IStorage& TovuStorage::DefaultStorage() {
    return *App::Current().Get<SharedStorage>().storage;
}

// Destroys the storage that was there, so a reference kept from DefaultStorage() must not be used
// after this call.
void TovuStorage::OverrideStorage(const IStorageFactory& factory) {
    App::Current().Get<SharedStorage>().storage = factory.Create();
}

std::unique_ptr<IStorage> TovuStorage::CreateStorage(StorageType storageType) {
    return CreateStorageFactory(storageType)->Create();
}

std::unique_ptr<IStorageFactory> TovuStorage::CreateStorageFactory(StorageType storageType) {
    switch (storageType) {
        case StorageType::None: return std::make_unique<DummyStorageFactory>();
        case StorageType::StoredSettings: return std::make_unique<StorageFactory<PrefsStorage>>();
        case StorageType::PersistentDataPath: return FilesIn(FolderType::PersistentDataPath);
        case StorageType::AndroidFiles: return FilesIn(FolderType::AndroidFiles);
        case StorageType::AndroidAppDataFolder: return FilesIn(FolderType::AndroidAppDataFolder);
    }
    throw ArgumentOutOfRangeError("storageType");
}

// Moves file by file and stops at the first failure. If the third of five fails, two are already
// in the target and the others are still in the source, so a later call picks up from there. An
// unknown type throws to the caller, because the storages are made before the try.
bool TovuStorage::Migrate(StorageType source, StorageType target, const std::vector<std::string>& files) {
    const auto from = CreateStorage(source);
    const auto to = CreateStorage(target);
    const char* sourceName = boost::describe::enum_to_string(source, "");
    const char* targetName = boost::describe::enum_to_string(target, "");
    try {
        std::vector<std::string> missing = files;
        // A file that the target already has is left alone in both places, so an old source never
        // overwrites newer data.
        std::erase_if(missing, [&](const std::string& file) { return to->Exists(file) || !from->Exists(file); });
        if (missing.empty())
            return true;
        TovuStorageAnalytics::ReportStartMigration(sourceName, targetName);
        for (const std::string& file : missing) {
            // Looks again because a name listed twice is gone from the source after its first
            // move; reading it then would overwrite the moved text with an empty one.
            if (!from->Exists(file))
                continue;
            to->Write(file, from->Read(file));
            // The source is deleted only after the target reports the file. With None as target
            // Exists is false, so this throws and the source keeps its file.
            if (!to->Exists(file))
                throw InvalidOperationError(Format("The target does not keep {0}", file));
            from->Delete(file);
        }
        TovuStorageAnalytics::ReportFinishMigration(sourceName, targetName);
        return true;
    } catch (const std::exception& error) {
        Log::Warning("Migration {0}->{1} failed: {2}", sourceName, targetName, error.what());
        TovuStorageAnalytics::ReportMigrationException(sourceName, targetName, error.what());
        return false;
    }
}

std::string TovuStorageIOHelper::LoadEncryptedText(const std::string& fileName) {
    return TovuStorage::DefaultStorage().Read(fileName);
}

std::string TovuStorageIOHelper::LoadDecryptedText(const std::string& fileName) {
    return CryptHelper::Decrypt(LoadEncryptedText(fileName));
}

// The last good copy has to go as well, or it could later bring back what was removed. If Delete
// throws, neither Forget is reached.
void TovuStorageIOHelper::Remove(const std::string& fileName) {
    TovuStorage::DefaultStorage().Delete(fileName);
    UnsavedModels::Current().Forget(fileName);
    LastGoodCopies::Current().Forget(fileName);
}

} // namespace Ruridid
