/*
 * Puts the user-side classes into the registry by naming them as template arguments of Add. The
 * includes are needed because a template argument here is the class itself, so a new class takes
 * both an include and a place in one of the lists.
 */
#include "data/UserData.h"

#include "data/analytics/AnalyticsConfig.h"
#include "data/catalogue/CatalogueConfigs.h"
#include "data/cloud/CloudSavesFacade.h"
#include "data/cloud/KeyValueCloud.h"
#include "data/feedback/Feedback.h"
#include "data/hero/HeroSkins.h"
#include "data/storage/Migration.h"
#include "data/storage/StorageNotice.h"
#include "data/user/UserDateTime.h"
#include "data/user/UserDebug.h"
#include "data/user/UserProgress.h"
#include "data/user/UserPromos.h"
#include "engine/reflect/Registry.h"

namespace Ruridid {

void RegisterUserData(Registry& registry) {
    // The first list holds the configs of the user's own data.
    registry.Add<UserProgressConfig, UserProfileConfig, UserSkinConfig, UserPromoConfig, UserDebugConfig,
                 UserDateTimeConfig, UserAuthInfoConfig, UserInfoConfig, UserCloudSaveConfig>();
    // Storage of that data, its migration and the notice about it.
    registry.Add<UserFilesConfig, PrefsStorageConfigurator, UserFilesMigrationController, StorageNotice>();
    registry.Add<CloudSavesConfig, CloudSavesEmulatorConfig, KeyValueCloudProviderConfig, FeedbackSmtpConfig,
                 AnalyticsConfig>();
    registry.Add<HeroGenderConfig, HeroStarsSkinConfig, HeroExtraSkinConfig, HeroSkinsDatabase, HeroSkins,
                 HeroSkinsInstaller, HeroInGameView, GuestGenderInstaller>();
}

} // namespace Ruridid
