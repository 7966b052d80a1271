#pragma once

#include "engine/scene/Container.h"
#include "map/scenario/MapSteps.h"
#include "services/cloud/CloudSaveResolveDialog.h"

namespace Ruridid {

class AudioTextMessage;
class CloudSavesFacade;
class DailyBonusController;
class GamesData;
class OkCancelAudioDialog;
class RewardsOrder;
class ScenesSwitcher;
class UserCloudSaveConfig;
class UserCloudSaveStatus;
class UserProfileConfig;
class UserProgress;
class UserProgressConfig;

enum class CloudSavesOperationStatus { None, Success, Fail, FailAuth, ConnectionFail };

struct DumpModel;

struct CloudSavesOperationResult {
    CloudSavesOperationStatus status = CloudSavesOperationStatus::None;
    /// The local progress has been replaced, and the map must be loaded again to show it.
    bool reloadMap = false;
};

/// Keeps the progress and its cloud copy in step: it uploads, or asks the parent when the cloud's is the newer.
/// A scene that only sets the last run time needs no dialogs.
class CloudSavesController : public Component, public IMapCloudSync {
public:
    /// A failure of the store is only a status. A damaged copy is also told of, and changes nothing.
    Promise<CloudSavesOperationResult> SyncWithCloud(bool allowReloadMap);
    Promise<> SyncOnArrival() override;
    /// Stores the device's time as the start of this run.
    void SetLastRunTime();

private:
    Promise<CloudSavesOperationResult> Sync();
    Promise<CloudSavesOperationResult> Upload();
    Promise<CloudSavesOperationResult> Resolve(std::shared_ptr<const DumpModel> remoteSave);
    SaveViewArgs DescribeSave(SaveStatus status, const UserProgress& progress, const UserCloudSaveStatus& times) const;
    Promise<> TellOfDamagedCopy(bool isAskedFor);

    Ref<UserProgressConfig> _userProgress;
    Ref<UserCloudSaveConfig> _cloudSaveConfig;
    Ref<AudioTextMessage> _damagedMessage;
    /// Optional: a bonus that is being given ends before any dialog.
    Ref<DailyBonusController> _dailyBonus;
    Inject<CloudSavesFacade> _cloudSavesFacade;
    Inject<CloudSaveResolveDialog> _resolveDialog{Need::Optional};
    Inject<OkCancelAudioDialog> _failDialog{"FailMessage", Need::Optional};
    Inject<ScenesSwitcher> _scenesSwitcher;
    Inject<RewardsOrder> _rewardsOrder;
    Inject<GamesData> _gamesData;
    Inject<UserProfileConfig> _userProfile;

    BOOST_DESCRIBE_CLASS(CloudSavesController, (Component), (), (),
                         (_userProgress, _cloudSaveConfig, _damagedMessage, _dailyBonus, _cloudSavesFacade,
                          _resolveDialog, _failDialog, _scenesSwitcher, _rewardsOrder, _gamesData, _userProfile))
};

class CloudSavesInstaller : public Installer {
    void InstallBindings(Container& container) override;

    Ref<CloudSavesController> _controller;
    Ref<CloudSaveResolveDialog> _resolveDialog;

    BOOST_DESCRIBE_CLASS(CloudSavesInstaller, (Installer), (), (), (_controller, _resolveDialog))
};

void RegisterCloudSync(Registry& registry);

} // namespace Ruridid
