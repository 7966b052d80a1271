#pragma once

#include "data/cloud/CloudSavesHandlers.h"

namespace Ruridid {

/// What cloud saves are made of: where they go, what they hold and who they belong to.
class CloudSavesConfig : public Config {
public:
    std::unique_ptr<ICloudSavesProvider> GetProvider() const { return _providerConfig->GetProvider(); }
    UserFilesConfig& GetUserFiles() const { return *_userFilesConfig; }
    UserCloudSaveConfig& GetUserCloudSaveConfig() const { return *_userCloudSaveConfig; }
    UserAuthInfoConfig& GetUserAuthInfoConfig() const { return *_authInfoConfig; }
    CloudSaveIdType GetIdType() const { return _idType; }

private:
    Ref<CloudSavesProviderConfig> _providerConfig;
    Ref<UserFilesConfig> _userFilesConfig;
    Ref<UserCloudSaveConfig> _userCloudSaveConfig;
    Ref<UserAuthInfoConfig> _authInfoConfig;
    CloudSaveIdType _idType = CloudSaveIdType::Id;

    BOOST_DESCRIBE_CLASS(CloudSavesConfig, (Config), (), (),
                         (_providerConfig, _userFilesConfig, _userCloudSaveConfig, _authInfoConfig, _idType))
};

/// Keeps one copy of all the child's data in the cloud for the signed-in account, and says which side is newer.
class CloudSavesFacade : public Tracked {
public:
    explicit CloudSavesFacade(const CloudSavesConfig& config);

    /// Null when the provider has no address to set.
    ICloudSavesProviderConfig* GetConfig() const;
    /// Points the provider at the store that the remote configuration names, when its host is the one set already or
    /// on the setting "cloud.hosts": the configuration comes from outside, and the store gets the app's secret.
    void UseConfiguredAddress(const std::string& url) const;

    /// The local data keeps its old save time until the cloud has confirmed the upload, which goes on to its end even
    /// when this promise is terminated.
    Promise<SavingStatus> SaveLocalDataToCloud();
    Promise<LoadResponse> LoadFromCloud();
    /// Whether a parent is signed in, without which nothing is sent or fetched.
    bool IsSignedIn() const { return _authInfoConfig->GetInfo().IsAuthorized(); }
    /// Fails when the cloud's copy is damaged. The copy is decrypted and read on a worker, once, and the response
    /// carries what was read.
    Promise<LoadResponse> LoadFromCloudAndCompare();
    /// Replaces the local data and reloads the models. A damaged copy throws and changes nothing.
    void ApplyRemoteSave(std::string_view remoteSave) { _dataHandler.ApplyRemoteSave(remoteSave); }
    /// The same with the copy that LoadFromCloudAndCompare read, whose files are decrypted and encrypted again on a
    /// worker: it completes in a later frame, and fails where that throws.
    Promise<> ApplyRemoteSaveAsync(std::shared_ptr<const DumpModel> remoteSave);
    /// Stamps the local data as saved now.
    void UpdateLocalStatus() { _dataHandler.UpdateLocalStatus(); }

    template <class T>
    std::optional<T> GetModelFromLocalSaveData(std::string_view fileName) const {
        return _dataHandler.GetModelFromLocalSaveData<T>(fileName);
    }

    template <class T>
    std::optional<T> GetModelFromRemoteSaveData(std::string_view data, std::string_view fileName) const {
        return _dataHandler.GetModelFromRemoteSaveData<T>(data, fileName);
    }

    template <class T>
    std::optional<T> GetModelFromRemoteSaveData(const DumpModel& data, std::string_view fileName) const {
        return _dataHandler.GetModelFromRemoteSaveData<T>(data, fileName);
    }

private:
    Promise<> Upload(UserAuthInfo authInfo, Promise<SavingStatus> outcome);
    DumpModel DumpStampedAt(const DateTime& saveTime);

    CloudSavesDataHandler _dataHandler;
    CloudSavesHandler _savesHandler;
    Ref<UserAuthInfoConfig> _authInfoConfig;
};

} // namespace Ruridid
