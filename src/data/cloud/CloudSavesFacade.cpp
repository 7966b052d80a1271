/*
 * Moves the child's progress between the local files and the cloud store. The data handler dumps,
 * encrypts, reads and compares saves, while the saves handler talks to the provider. The login is
 * read anew for each save or load, and without one the provider is not called. Loading only
 * compares: the local data changes when the caller passes the remote save to ApplyRemoteSaveAsync.
 */
#include "data/cloud/CloudSavesFacade.h"

#include "core/util/Disposable.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/platform/Http.h"
#include "engine/platform/SettingsFile.h"

namespace Ruridid {

CloudSavesFacade::CloudSavesFacade(const CloudSavesConfig& config)
    : _dataHandler(config.GetUserFiles(), config.GetUserCloudSaveConfig()),
      _savesHandler(config.GetProvider(), config.GetIdType()),
      _authInfoConfig(config.GetUserAuthInfoConfig()) {}

// Null when the provider does not implement the configuration interface, so callers must check.
ICloudSavesProviderConfig* CloudSavesFacade::GetConfig() const {
    return dynamic_cast<ICloudSavesProviderConfig*>(&_savesHandler.GetProvider());
}

void CloudSavesFacade::UseConfiguredAddress(const std::string& url) const {
    ICloudSavesProviderConfig* provider = GetConfig();
    if (!provider || url.empty())
        return;
    // Saves go to this address, so a remotely configured one is accepted only if its host is the
    // current one or is listed in the settings. The rest of the address is not checked.
    const std::string host = Http::HostOf(url);
    const std::vector<std::string> others = SettingsFile::Current().GetList("cloud.hosts");
    const bool isAllowed =
        !host.empty() &&
        (host == Http::HostOf(provider->GetApiUrl()) ||
         std::ranges::any_of(others, [&](const std::string& other) { return Utf8::ToLower(other) == host; }));
    if (isAllowed)
        provider->SetApiUrl(url);
    else
        Log::Warning(
            "The remote configuration names the cloud store \"{0}\", which is not in the settings: cloud saves "
            "stay with \"{1}\"",
            host, Http::HostOf(provider->GetApiUrl()));
}

Promise<SavingStatus> CloudSavesFacade::SaveLocalDataToCloud() {
    const UserAuthInfo authInfo = _authInfoConfig->GetInfo();
    if (!authInfo.IsAuthorized())
        co_return SavingStatus::AuthenticationFailed;
    // The upload runs detached and reports through this source instead of being awaited directly.
    const PromiseCompletionSource<SavingStatus> outcome;
    Upload(authInfo, outcome.promise).Forget();
    co_return co_await outcome.promise;
}

// Takes its parameters by value, because they must survive each suspension even if the caller is
// gone.
Promise<> CloudSavesFacade::Upload(UserAuthInfo authInfo, Promise<SavingStatus> outcome) {
    SavingStatus status = SavingStatus::None;
    try {
        const UserCloudSaveStatus before = _dataHandler.LoadLocalStatus();
        const DateTime now = DateTime::Now();
        std::string content = co_await CloudSavesDataHandler::EncryptLocalSave(DumpStampedAt(now));
        status = co_await _savesHandler.Save(std::move(content), authInfo);
        const UserCloudSaveStatus after = _dataHandler.LoadLocalStatus();
        // Detects a local save made during the upload. If the upload starts at 10:00 and the
        // status moves to 10:01 meanwhile, 10:01 is kept, so the local data still counts as newer.
        // A time that was ahead of the clock all along has not changed and is replaced.
        const bool isOvertaken = after.CompareTo(before) != 0 && after.GetSaveTime().ToUtc() > now.ToUtc();
        if (status == SavingStatus::Succeeded && !isOvertaken)
            _dataHandler.UpdateLocalStatus(now);
    } catch (...) {
        // Nobody awaits this detached promise, so a failure must be passed on through the outcome
        // or the caller would wait forever.
        outcome.SetException(std::current_exception());
        co_return;
    }
    outcome.SetResult(status);
}

// Were the stamp left behind by an upload that fails or is cut off, the next comparison would take the local data for
// the newer and overwrite another device's copy unasked.
DumpModel CloudSavesFacade::DumpStampedAt(const DateTime& saveTime) {
    const DateTime oldTime = _dataHandler.LoadLocalStatus().GetSaveTime();
    _dataHandler.UpdateLocalStatus(saveTime);
    // The returned dump is built before this restores the old time, so the dump carries saveTime
    // while the local status does not. The old time also comes back if the dump throws.
    const Disposable restore([&] { _dataHandler.UpdateLocalStatus(oldTime); });
    return _dataHandler.CreateLocalDump();
}

Promise<LoadResponse> CloudSavesFacade::LoadFromCloud() {
    const UserAuthInfo authInfo = _authInfoConfig->GetInfo();
    if (authInfo.IsAuthorized())
        // Handed on as it is: awaited here, the copy would be copied once more on the way.
        return _savesHandler.Load(authInfo);
    return Promise<LoadResponse>::Completed(LoadingStatus::AuthenticationFailed);
}

Promise<LoadResponse> CloudSavesFacade::LoadFromCloudAndCompare() {
    Log::Info("LoadFromCloudAndCompare");
    LoadResponse response = co_await Taken(LoadFromCloud());
    Log::Info("loadResponse.Status = {0}", EnumName(response.status));
    if (response.status != LoadingStatus::Succeeded)
        co_return response;
    Log::Info("loadResponse.IsEmpty = {0}", response.isEmpty);
    // With nothing in the cloud there is no dump to compare, so the local data wins outright.
    if (response.isEmpty) {
        response.comparisonResult = ComparisonResult::LocalNewer;
        co_return response;
    }
    // The worker reads the response's own text, which is then given back to the response.
    const auto content = std::make_shared<std::string>(std::move(response.content));
    response.dump = co_await CloudSavesDataHandler::ReadRemoteSave(content);
    // The text may be moved back only after the await, when the worker has finished reading it.
    response.content = std::move(*content);
    response.comparisonResult = _dataHandler.CompareSavesByStatus(*response.dump);
    co_return response;
}

// Preparation finishes before storing begins, so if it throws, StoreRemoteSave is never called.
Promise<> CloudSavesFacade::ApplyRemoteSaveAsync(std::shared_ptr<const DumpModel> remoteSave) {
    co_await _dataHandler.StoreRemoteSave(co_await Taken(_dataHandler.PrepareRemoteSave(std::move(remoteSave))));
}

} // namespace Ruridid
