/*
 * Brings the local progress and its cloud copy into step. SyncWithCloud wraps Sync, which loads
 * and compares the copies and then does nothing more, uploads, or lets Resolve ask which copy to
 * keep. Failures to connect or sign in travel back as statuses, while an unreadable copy travels
 * as an exception that SyncWithCloud turns into a notice and a failed result. Dialogs opened here
 * first wait for a running daily bonus.
 */
#include "services/cloud/CloudSavesController.h"

#include "core/async/OffMainThread.h"
#include "data/catalogue/GamesData.h"
#include "data/catalogue/RewardsOrder.h"
#include "data/cloud/CloudSavesFacade.h"
#include "data/user/UserProfile.h"
#include "data/user/UserProgress.h"
#include "engine/base/Log.h"
#include "engine/platform/Cipher.h"
#include "engine/scene/App.h"
#include "services/bonus/DailyBonusController.h"
#include "shell/dialogs/OkCancelAudioDialog.h"
#include "shell/scenes/ScenesSwitcher.h"

namespace Ruridid {
namespace {

using Status = CloudSavesOperationStatus;

/// The child comes back to the map after every game, and need not hear the same news each time.
struct DamagedCopyNotice {
    bool isGiven = false;
};

/// The map stores no unlock times, so it is the games' records that tell how far a copy has come.
int CountFinishedLessons(const GamesData& catalogue, const UserProgress& progress) {
    const auto isComplete = [&](const MinigameData* game) {
        const GameProgress* record = progress.FindGame(game->id);
        return record && record->GetCompleteCount().GetValue() > 0;
    };
    // The check for an empty lesson is needed because all_of is true for an empty list, which
    // would count a lesson without games as finished. A lesson whose games were completed 3, 1 and
    // 0 times does not count.
    return int(std::ranges::count_if(catalogue.GetTrainers(), [&](const TrainerData* lesson) {
        return !lesson->GetGames().empty() && std::ranges::all_of(lesson->GetGames(), isComplete);
    }));
}

} // namespace

void CloudSavesController::SetLastRunTime() {
    _cloudSaveConfig->Load();
    _cloudSaveConfig->SetLastRunTime(DateTime::Now());
}

Promise<> CloudSavesController::SyncOnArrival() {
    // Nobody signed in is the usual case, not a failure: the sync would only report it.
    if (!_cloudSavesFacade->IsSignedIn()) {
        Log::Info("Cloud saves: nobody is signed in, so there is nothing to sync");
        co_return;
    }
    // The result is dropped: on arrival the map may be reloaded at once, and a damaged copy is
    // reported only if it has not been before.
    co_await SyncWithCloud(true);
}

Promise<CloudSavesOperationResult> CloudSavesController::SyncWithCloud(bool allowReloadMap) {
    // Stays empty when the copy turns out to be damaged. The notice is shown after the handlers
    // because C++ does not allow co_await inside a catch block.
    std::optional<CloudSavesOperationResult> result;
    try {
        result = co_await Sync();
    } catch (const CipherError& error) {
        Log::Warning("The cloud copy cannot be decrypted: {0}", error.what());
    } catch (const JsonError& error) {
        Log::Warning("The cloud copy cannot be read: {0}", error.what());
    }
    if (!result) {
        // A caller that forbids the reload is taken to have asked for the sync, and so gets the
        // notice every time.
        co_await TellOfDamagedCopy(!allowReloadMap);
        co_return {Status::Fail};
    }
    // When the reload is not allowed, the flag still goes back in the result, and acting on it is
    // left to the caller.
    if (result->reloadMap && allowReloadMap)
        co_await _scenesSwitcher->LoadGameMapWithCrutch();
    co_return *result;
}

Promise<CloudSavesOperationResult> CloudSavesController::Sync() {
    LoadResponse response = co_await Taken(_cloudSavesFacade->LoadFromCloudAndCompare());
    // The copy's text is read already, and may be of megabytes.
    ReleaseOffMainThread(std::move(response.content));
    if (response.status == LoadingStatus::AuthenticationFailed)
        co_return {Status::FailAuth};
    if (response.status == LoadingStatus::ConnectionFailed)
        co_return {Status::ConnectionFail};
    if (response.status != LoadingStatus::Succeeded)
        co_return {Status::Fail};

    // Reached only after a successful load, so the comparison is never consulted for a copy that
    // did not arrive.
    switch (response.comparisonResult) {
        case ComparisonResult::NoChanges: _cloudSavesFacade->UpdateLocalStatus(); co_return {Status::Success};
        case ComparisonResult::LocalNewer: co_return co_await Upload();
        case ComparisonResult::RemoteNewer: co_return co_await Resolve(std::move(response.dump));
        default: co_return {Status::Fail};
    }
}

Promise<CloudSavesOperationResult> CloudSavesController::Upload() {
    const SavingStatus status = co_await _cloudSavesFacade->SaveLocalDataToCloud();
    if (status == SavingStatus::Succeeded)
        co_return {Status::Success};
    // Only an authentication failure keeps its own status here; every other unsuccessful save is
    // reported as a plain Fail.
    co_return {status == SavingStatus::AuthenticationFailed ? Status::FailAuth : Status::Fail};
}

Promise<CloudSavesOperationResult> CloudSavesController::Resolve(std::shared_ptr<const DumpModel> remoteSave) {
    // Both entries are read before the parent is asked and before anything local is replaced, so a
    // dump that lacks one ends in the damaged-copy notice with the local progress untouched.
    const auto progress =
        _cloudSavesFacade->GetModelFromRemoteSaveData<UserProgress>(*remoteSave, _userProgress->GetFileName());
    const auto times = _cloudSavesFacade->GetModelFromRemoteSaveData<UserCloudSaveStatus>(
        *remoteSave, _cloudSaveConfig->GetFileName());
    if (!progress || !times)
        throw JsonError("the dump lacks an entry");

    // Besides keeping two dialogs apart, the wait lets the bonus stars be added before the local
    // card is described below.
    if (_dailyBonus)
        co_await _dailyBonus->WaitRunComplete();
    _cloudSaveConfig->Load();
    const SaveStatus kept = co_await _resolveDialog->ShowDialog(
        {DescribeSave(SaveStatus::Local, _userProgress->GetUserData(), _cloudSaveConfig->GetUserData()),
         DescribeSave(SaveStatus::Remote, *progress, *times)});
    if (kept == SaveStatus::Local)
        co_return co_await Upload();
    // The dump is handed over here, so it must not be used after this line. The profile is applied
    // once the remote data is in place, and the result then asks for a map reload.
    co_await _cloudSavesFacade->ApplyRemoteSaveAsync(std::move(remoteSave));
    _userProfile->Apply();
    co_return {Status::Success, true};
}

SaveViewArgs CloudSavesController::DescribeSave(SaveStatus status, const UserProgress& progress,
                                                const UserCloudSaveStatus& times) const {
    const DateTime time = times.GetLastRunTime();
    // A time that was never set becomes an empty proxy, which the card shows as its placeholder.
    // The larger lesson count wins: a stored 4 against 6 found in the game records gives 6. An
    // amount of 0 makes the maximum -1, which the progress bar raises to 0.
    return {.status = status,
            .time = time == DateTime() ? DateTimeProxy() : time,
            .trainersCompleted =
                std::max(progress.GetCompletedTrainersCount(), CountFinishedLessons(*_gamesData, progress)),
            .trainersMax = progress.GetTrainersAmount() - 1,
            .starsCount = progress.GetStars(StarsType::Rewarded),
            .starsMax = _rewardsOrder->GetMaxStars()};
}

Promise<> CloudSavesController::TellOfDamagedCopy(bool isAskedFor) {
    if (_dailyBonus)
        co_await _dailyBonus->WaitRunComplete();
    // The mark is kept with the app and not in this controller, so it can outlast a return to the
    // map. It is set before the dialog opens and also for a requested sync, so a notice given on
    // request silences later ones on arrival.
    const bool wasGiven = std::exchange(App::Current().Get<DamagedCopyNotice>().isGiven, true);
    if (isAskedFor || !wasGiven)
        co_await _failDialog->ShowDialog(AudioTextDialogArgs(*_damagedMessage));
}

void CloudSavesInstaller::InstallBindings(Container& container) {
    container.BindInstance(*_controller);
    if (_resolveDialog)
        container.BindInstance(*_resolveDialog);
}

void RegisterCloudSync(Registry& registry) {
    RegisterCloudSaveResolveDialog(registry);
    registry.Add<CloudSavesController, CloudSavesInstaller>();
}

} // namespace Ruridid
