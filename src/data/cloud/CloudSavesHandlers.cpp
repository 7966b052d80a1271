#include "data/cloud/CloudSavesHandlers.h"

#include "core/async/OffMainThread.h"

namespace Ruridid {

ComparisonResult CloudSavesDataHandler::Compare(const ICloudSavesComparer& comparer, std::string_view localData,
                                                std::string_view remoteData) {
    return comparer.Compare(DumpModel::FromEncryptedString(localData), DumpModel::FromEncryptedString(remoteData));
}

ComparisonResult CloudSavesDataHandler::CompareSavesByStatus(const DumpModel& remote) const {
    return CloudSavesComparer<UserCloudSaveStatus>(_status->GetFileName()).Compare(_userFiles->CreateDump(), remote);
}

void CloudSavesDataHandler::ApplyRemoteSave(std::string_view remoteData) {
    _userFiles->SetDataByEncryptedJson(remoteData);
    _userFiles->LoadFiles();
    UpdateLocalStatus();
}

Promise<std::shared_ptr<const DumpModel>>
CloudSavesDataHandler::ReadRemoteSave(std::shared_ptr<const std::string> remoteData) {
    return RunOffMainThread<std::shared_ptr<const DumpModel>>(
        [remoteData = std::move(remoteData), dumpKey = CryptHelper::StdKey()] {
            return std::make_shared<const DumpModel>(DumpModel::FromEncryptedString(*remoteData, dumpKey));
        });
}

Promise<IStorage::Entries> CloudSavesDataHandler::PrepareRemoteSave(std::shared_ptr<const DumpModel> remote) const {
    return RunOffMainThread<IStorage::Entries>(
        [remote = std::move(remote), deviceKey = CryptHelper::Key(), checks = _userFiles->GetJsonChecks()]() mutable {
            IStorage::Entries entries = UserFilesConfig::PrepareDump(*remote, deviceKey, checks);
            // Let go here: the dump may be the last of a copy of megabytes.
            remote.reset();
            return entries;
        });
}

Promise<> CloudSavesDataHandler::StoreRemoteSave(IStorage::Entries entries) {
    co_await _userFiles->StoreDumpInBackground(std::move(entries));
    _userFiles->LoadFiles();
    UpdateLocalStatus();
}

Promise<std::string> CloudSavesDataHandler::EncryptLocalSave(DumpModel local) {
    return RunOffMainThread<std::string>(
        [local = std::move(local), dumpKey = CryptHelper::StdKey()] { return local.ToEncryptedString(dumpKey); });
}

void CloudSavesDataHandler::UpdateLocalStatus() {
    const DateTime now = DateTime::Now();
    const DateTime stamped = LoadLocalStatus().GetSaveTime();
    UpdateLocalStatus(stamped.ToUtc() < now.ToUtc() ? now : stamped + TimeSpan::FromSeconds(1));
}

UserCloudSaveStatus CloudSavesDataHandler::LoadLocalStatus() {
    _status->Load();
    return _status->GetUserData();
}

Promise<SavingStatus> CloudSavesHandler::Save(std::string content, const UserAuthInfo& authInfo) const {
    return _provider->Save({GetSaveId(authInfo), std::move(content)});
}

Promise<LoadResponse> CloudSavesHandler::Load(const UserAuthInfo& authInfo) const {
    return _provider->Load({GetSaveId(authInfo)});
}

const std::string& CloudSavesHandler::GetSaveId(const UserAuthInfo& authInfo) const {
    return _idType == CloudSaveIdType::Email ? authInfo.GetEmail() : authInfo.GetId();
}

} // namespace Ruridid
