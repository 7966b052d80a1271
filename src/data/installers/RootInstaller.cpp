/*
 * Prepares the shared data that scenes resolve from the container, in a fixed order. The root step
 * picks the storage, loads the user's models, derives the reward order from the stored progress,
 * and then binds the results. The two smaller installers only bind what their own references
 * supply.
 */
#include "data/installers/RootInstaller.h"

#include "core/analytics/TovuAnalytics.h"
#include "data/analytics/AnalyticsConfig.h"
#include "data/catalogue/CatalogueConfigs.h"
#include "data/catalogue/RewardsOrder.h"
#include "data/cloud/CloudSavesFacade.h"
#include "data/content/ContentData.h"
#include "data/user/UserDateTime.h"
#include "data/user/UserDebug.h"
#include "data/user/UserProgress.h"
#include "data/user/UserPromos.h"
#include "engine/input/Input.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/App.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {
namespace {

void ReportToAnalytics(const TovuUserModelExceptionArgs& args) {
    TovuAnalytics::GetFacade()
        .Report("TovuUserModelExceptions")
        .AddParam("fileName", args.fileName)
        .AddParam("methodName", args.methodName)
        .AddParam("message", args.FormatMessage());
}

} // namespace

void RootInstaller::InstallBindings(Container& container) {
    // Chosen before LoadUserModels, so that the storage is settled by the time the models are
    // read.
    TovuStorage::OverrideStorage(StorageFactory<PrefsStorage>());
    // Attached ahead of the loading as well, so that an exception raised through this handler
    // while the models load is already reported.
    TovuUserModelExceptionsHandler::Current().exception += Bind(this, &ReportToAnalytics);
    LoadUserModels();

    auto& rewardsData = _rewardDataConfig->GetRewardsData();
    UserProgress& progress = _userProgressConfig->GetUserData();
    // Needs the loaded progress as well as the catalogue. ApplyRewards receives the same object
    // that is bound below.
    auto& rewardsOrder = container.Make<RewardsOrder>(UserRewardBuilder::BuildOrder(rewardsData, progress));
    progress.ApplyRewards(rewardsOrder);

    auto& clock = container.Make<DateTimeService>(*_userDateTimeConfig);
    // Only an empty start time is filled, so a later launch keeps the stored one. It is saved at
    // once rather than left to some later save.
    if (_userDateTimeConfig->GetUserData().IsStartTimeEmpty()) {
        _userDateTimeConfig->GetUserData().SetStartTime(clock.GetTime());
        _userDateTimeConfig->Save();
    }

    container.BindInstance(*_userDateTimeConfig);
    container.BindInstance(rewardsOrder);
    container.BindInstance(rewardsData);
    container.BindInstance(clock);
    container.BindInstance(*_userProfile);
    container.BindInstance(*_userPromo);
    container.BindInstance(*_tovuAudio);
    container.BindInstance(*_analytics);
    container.BindNew<CloudSavesFacade>(*_cloudSavesConfig);

    ApplyGameSettings();
    _userProfile->Apply();
}

void RootInstaller::LoadUserModels() {
    _userProgressConfig->Load();
    _userDateTimeConfig->Load();
    _userProfile->Load();
    _userDebug->Load();
    _userPromo->Load();
}

void RootInstaller::ApplyGameSettings() const {
    App& app = App::Current();
    app.targetFrameRate = 60;
    app.keepScreenAwake = true;
    Input::Current().multiTouch = _multiTouchEnabled;
}

void UserProgressInstaller::InstallBindings(Container& container) {
    container.BindInstance(*_userProgress);
}

void GameDataInstaller::InstallBindings(Container& container) {
    container.BindInstance(_gamesDataConfig->GetGamesData());
    container.BindInstance(_contentData->GetOrCreateContent());
}

void RegisterProjectInstallers(Registry& registry) {
    registry.Add<RootInstaller, UserProgressInstaller, GameDataInstaller>();
}

} // namespace Ruridid
