#pragma once

#include "data/storage/CryptHelper.h"
#include "data/storage/Storage.h"
#include "engine/platform/Json.h"

#include <boost/describe.hpp>

namespace Ruridid {

enum class StorageType { None, StoredSettings, PersistentDataPath, AndroidFiles, AndroidAppDataFolder };
BOOST_DESCRIBE_ENUM(StorageType, None, StoredSettings, PersistentDataPath, AndroidFiles, AndroidAppDataFolder)

/// The one storage that all user models of the running app share, and the kinds that it can be.
namespace TovuStorage {

/// Files in the app's internal folder, until it is overridden.
IStorage& DefaultStorage();
void OverrideStorage(const IStorageFactory& factory);

std::unique_ptr<IStorage> CreateStorage(StorageType storageType);
std::unique_ptr<IStorageFactory> CreateStorageFactory(StorageType storageType);

inline bool AreStorageEqual(StorageType a, StorageType b) {
    return a == b;
}

/// Moves each of the files that the source has and the target lacks. An error stops it and gives false; what has
/// been moved by then stays moved.
bool Migrate(StorageType source, StorageType target, const std::vector<std::string>& files);

} // namespace TovuStorage

/// Where the course of a migration would be reported. This app reports none of it.
namespace TovuStorageAnalytics {

inline constexpr const char* kStartMigration = "start_migration";
inline constexpr const char* kFinishMigration = "finish_migration";
inline constexpr const char* kMigrationException = "migration_exception";
inline constexpr const char* kMigrationSource = "migration_source";
inline constexpr const char* kMigrationTarget = "migration_target";
inline constexpr const char* kException = "exception";

inline void ReportStartMigration(std::string_view /*source*/, std::string_view /*target*/) {}
inline void ReportFinishMigration(std::string_view /*source*/, std::string_view /*target*/) {}
inline void ReportMigrationException(std::string_view /*source*/, std::string_view /*target*/, std::string_view) {}

} // namespace TovuStorageAnalytics

/// Objects in the default storage, as JSON encrypted with this device's key.
namespace TovuStorageIOHelper {

std::string LoadEncryptedText(const std::string& fileName);
std::string LoadDecryptedText(const std::string& fileName);
void Remove(const std::string& fileName);

inline void ClearFile(const std::string& fileName) {
    Remove(fileName);
}

inline void Reset(const std::string& fileName) {
    Remove(fileName);
}

/// Reads the stored text over `file`; false when there is none.
template <class T>
bool Load(const std::string& fileName, T& file) {
    if (!TovuStorage::DefaultStorage().Exists(fileName))
        return false;
    Json::ReadOver(LoadDecryptedText(fileName), file);
    return true;
}

template <class T>
void Save(const std::string& fileName, const T& file) {
    TovuStorage::DefaultStorage().Write(fileName, CryptHelper::Encrypt(Json::Write(file)));
}

/// A copy of what would be stored of `file`.
template <class T>
T Clone(const T& file) {
    return Json::Read<T>(Json::Write(file));
}

} // namespace TovuStorageIOHelper

} // namespace Ruridid
