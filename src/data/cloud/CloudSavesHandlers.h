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
    ComparisonResult CompareSavesByStatus(std::string_view remoteData) const;
    void ApplyRemoteSave(std::string_view remoteData);

    /// The stored status, read afresh.
    UserCloudSaveStatus LoadLocalStatus();
    /// Stamps the local data as saved at that time.
    void UpdateLocalStatus(const DateTime& saveTime) { _status->SetSaveTime(saveTime); }
    /// Stamps the local data as saved now or, when its stamp is later than now, just after that stamp. A copy from a
    /// device whose clock runs ahead would otherwise stay the newer one, and the parent be asked again and again.
    void UpdateLocalStatus();
    std::string GetLocalSaveData() const { return _userFiles->GetDataAsEncryptedJson(); }

    template <class T>
    std::optional<T> GetModelFromLocalSaveData(std::string_view fileName) const {
        return _userFiles->CreateDump().Decode<T>(fileName);
    }

    template <class T>
    std::optional<T> GetModelFromRemoteSaveData(std::string_view data, std::string_view fileName) const {
        return DumpModel::FromEncryptedString(data).Decode<T>(fileName);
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
