#pragma once

#include "data/cloud/CloudSavesProvider.h"
#include "data/cloud/UserCloudSaveStatus.h"
#include "data/storage/UserFilesConfig.h"
#include "data/user/UserAuthInfo.h"

namespace Ruridid {

/// Which part of the sign-in names the save.
enum class CloudSaveIdType { Id, Email };
BOOST_DESCRIBE_ENUM(CloudSaveIdType, Id, Email)

class ICloudSavesComparer {
public:
    virtual ~ICloudSavesComparer() = default;
    virtual ComparisonResult Compare(const DumpModel& local, const DumpModel& remote) const = 0;
};

/// Orders two dumps by one of their models, which has a CompareTo method. A dump that lacks it is the older.
template <class TUserModel>
class CloudSavesComparer : public ICloudSavesComparer {
public:
    explicit CloudSavesComparer(std::string compareFile) : _compareFile(std::move(compareFile)) {}

    ComparisonResult Compare(const DumpModel& local, const DumpModel& remote) const override {
        const DumpFile* localFile = local[_compareFile];
        const DumpFile* remoteFile = remote[_compareFile];
        const int order =
            localFile && remoteFile
                ? remoteFile->Decode<TUserModel>(remote.key).CompareTo(localFile->Decode<TUserModel>(local.key))
                : int(bool(remoteFile)) - int(bool(localFile));
        return order > 0   ? ComparisonResult::RemoteNewer
               : order < 0 ? ComparisonResult::LocalNewer
                           : ComparisonResult::NoChanges;
    }

private:
    std::string _compareFile;
};

/// The local side of cloud saves. Whatever takes a dump's text throws when that is damaged.
class CloudSavesDataHandler {
public:
    CloudSavesDataHandler(UserFilesConfig& userFiles, UserCloudSaveConfig& status)
        : _userFiles(userFiles), _status(status) {}

    static ComparisonResult Compare(const ICloudSavesComparer& comparer, std::string_view localData,
                                    std::string_view remoteData);
    ComparisonResult CompareSavesByStatus(std::string_view remoteData) const {
        return CompareSavesByStatus(DumpModel::FromEncryptedString(remoteData));
    }
    ComparisonResult CompareSavesByStatus(const DumpModel& remote) const;
    void ApplyRemoteSave(std::string_view remoteData);

    // A copy of megabytes takes a frame's time for each pass of the cipher over it, so these make those passes on a
    // worker, and complete in a later frame. They fail as their namesakes throw.
    /// The remote dump text decrypted and read. The text is shared with the worker rather than copied to it, and
    /// must not change until the promise completes.
    static Promise<std::shared_ptr<const DumpModel>> ReadRemoteSave(std::shared_ptr<const std::string> remoteData);
    /// ApplyRemoteSave in two: the files as this device will store them, then storing them.
    Promise<IStorage::Entries> PrepareRemoteSave(std::shared_ptr<const DumpModel> remote) const;
    /// Written where it holds no frame up (UserFilesConfig::StoreDumpInBackground); the files are read afresh then.
    Promise<> StoreRemoteSave(IStorage::Entries entries);
    /// The encrypted dump text of that dump of the local files.
    static Promise<std::string> EncryptLocalSave(DumpModel local);

    /// The stored status, read afresh.
    UserCloudSaveStatus LoadLocalStatus();
    /// Stamps the local data as saved at that time.
    void UpdateLocalStatus(const DateTime& saveTime) { _status->SetSaveTime(saveTime); }
    /// Stamps the local data as saved now or, when its stamp is later than now, just after that stamp. A copy from a
    /// device whose clock runs ahead would otherwise stay the newer one, and the parent be asked again and again.
    void UpdateLocalStatus();
    std::string GetLocalSaveData() const { return _userFiles->GetDataAsEncryptedJson(); }
    DumpModel CreateLocalDump() const { return _userFiles->CreateDump(); }

    template <class T>
    std::optional<T> GetModelFromLocalSaveData(std::string_view fileName) const {
        return _userFiles->CreateDump().Decode<T>(fileName);
    }

    template <class T>
    std::optional<T> GetModelFromRemoteSaveData(std::string_view data, std::string_view fileName) const {
        return GetModelFromRemoteSaveData<T>(DumpModel::FromEncryptedString(data), fileName);
    }

    template <class T>
    std::optional<T> GetModelFromRemoteSaveData(const DumpModel& data, std::string_view fileName) const {
        return data.Decode<T>(fileName);
    }

private:
    Ref<UserFilesConfig> _userFiles;
    Ref<UserCloudSaveConfig> _status;
};

/// The remote side of cloud saves: the provider, addressed by account.
class CloudSavesHandler {
public:
    CloudSavesHandler(std::unique_ptr<ICloudSavesProvider> provider, CloudSaveIdType idType)
        : _provider(std::move(provider)), _idType(idType) {}

    ICloudSavesProvider& GetProvider() const { return *_provider; }
    Promise<SavingStatus> Save(std::string content, const UserAuthInfo& authInfo) const;
    Promise<LoadResponse> Load(const UserAuthInfo& authInfo) const;

private:
    const std::string& GetSaveId(const UserAuthInfo& authInfo) const;

    std::unique_ptr<ICloudSavesProvider> _provider;
    CloudSaveIdType _idType;
};

} // namespace Ruridid
