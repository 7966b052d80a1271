#pragma once

#include "engine/scene/Container.h"

namespace Ruridid {

class AnalyticsConfig;
class CloudSavesConfig;
class ContentData;
class GamesDataConfig;
class Registry;
class RewardsDataConfig;
class TovuAudio;
class UserDateTimeConfig;
class UserDebugConfig;
class UserProfileConfig;
class UserProgressConfig;
class UserPromoConfig;

/// Sets up what every scene stands on: it loads the user's data, orders the rewards, starts the game clock, binds all
/// these, and applies the app's settings.
class RootInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;

private:
    void LoadUserModels();
    void ApplyGameSettings() const;

    Ref<TovuAudio> _tovuAudio;
    Ref<RewardsDataConfig> _rewardDataConfig;
    Ref<UserProgressConfig> _userProgressConfig;
    Ref<UserDateTimeConfig> _userDateTimeConfig;
    Ref<UserProfileConfig> _userProfile;
    Ref<UserPromoConfig> _userPromo;
    Ref<UserDebugConfig> _userDebug;
    Ref<AnalyticsConfig> _analytics;
    Ref<CloudSavesConfig> _cloudSavesConfig;
    bool _multiTouchEnabled = false;

    BOOST_DESCRIBE_CLASS(RootInstaller, (Installer), (), (),
                         (_tovuAudio, _rewardDataConfig, _userProgressConfig, _userDateTimeConfig, _userProfile,
                          _userPromo, _userDebug, _analytics, _cloudSavesConfig, _multiTouchEnabled))
};

class UserProgressInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<UserProgressConfig> _userProgress;

    BOOST_DESCRIBE_CLASS(UserProgressInstaller, (Installer), (), (), (_userProgress))
};

/// Binds the games catalogue and the content database.
class GameDataInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<GamesDataConfig> _gamesDataConfig;
    Ref<ContentData> _contentData;

    BOOST_DESCRIBE_CLASS(GameDataInstaller, (Installer), (), (), (_gamesDataConfig, _contentData))
};

void RegisterProjectInstallers(Registry& registry);

} // namespace Ruridid
