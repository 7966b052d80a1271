#include "data/cloud/CloudSavesHandlers.h"

namespace Ruridid {

ComparisonResult CloudSavesDataHandler::Compare(const ICloudSavesComparer& comparer, std::string_view localData,
                                                std::string_view remoteData) {
    return comparer.Compare(DumpModel::FromEncryptedString(localData), DumpModel::FromEncryptedString(remoteData));
}

ComparisonResult CloudSavesDataHandler::CompareSavesByStatus(std::string_view remoteData) const {
    return CloudSavesComparer<UserCloudSaveStatus>(_status->GetFileName())
        .Compare(_userFiles->CreateDump(), DumpModel::FromEncryptedString(remoteData));
}

void CloudSavesDataHandler::ApplyRemoteSave(std::string_view remoteData) {
    _userFiles->SetDataByEncryptedJson(remoteData);
    _userFiles->LoadFiles();
    UpdateLocalStatus();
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
