#pragma once

#include "engine/base/Format.h"
#include "engine/scene/Config.h"

namespace Ruridid {

enum class BuildStore { Unknown, GooglePlay, AppStore, RuStore, AppGallery };
BOOST_DESCRIBE_ENUM(BuildStore, Unknown, GooglePlay, AppStore, RuStore, AppGallery)

enum class BuildType { None, Release, Debug };
BOOST_DESCRIBE_ENUM(BuildType, None, Release, Debug)

enum class TovuPlatform { None, Android, iOS, WebGL };
BOOST_DESCRIBE_ENUM(TovuPlatform, None, Android, iOS, WebGL)

/// What a build of the engine can run as.
enum class PlatformCode { WindowsEditor, Android, IPhone, WebGL };

namespace TovuPlatformExtension {

/// The platform whose addresses and plug-ins this build uses.
constexpr TovuPlatform GetCurrentPlatform() {
    return TovuPlatform::Android;
}

PlatformCode ToRuntimePlatform(TovuPlatform platform);
TovuPlatform ToTovuPlatform(PlatformCode code);

} // namespace TovuPlatformExtension

/// Names of build configurations.
namespace Configurations {
inline constexpr const char* kDefault = "Default";
inline constexpr const char* kApk = "Apk";
} // namespace Configurations

struct AppVersion {
    int baseBuildNumber = 0;
    int major = 1;
    int minor = 0;

    std::string GetVersionName() const { return Format("{0}.{1}", major, minor); }
};
BOOST_DESCRIBE_STRUCT(AppVersion, (), (baseBuildNumber, major, minor))

/// Which build this is: its version, its type and the store that it was made for.
class BuildInfo : public Config {
public:
    int major = 1;
    int minor = 0;
    int internalBuildIndex = 0;
    BuildType buildType = BuildType::Release;
    BuildStore buildStore = BuildStore::Unknown;

    const std::string& GetConfigurationName() const { return _configurationName; }
    /// A name that belongs to a store also sets `buildStore`.
    void SetConfigurationName(std::string name);
    void Init(const AppVersion& version, int buildIndex);

    std::string GetVersionName() const { return Format("{0}.{1}", major, minor); }
    std::string GetFullVersionName() const { return Format("{0}.{1}.{2}", major, minor, internalBuildIndex); }
    std::string GetBucketVersionName(BuildType type) const;

private:
    NamedList<BuildStore> _availableStores = {{"GP_AAB", BuildStore::GooglePlay},
                                              {"RU_APK", BuildStore::RuStore},
                                              {"APP_GALLERY", BuildStore::AppGallery},
                                              {"APP_STORE", BuildStore::AppStore}};
    std::string _configurationName;

    BOOST_DESCRIBE_CLASS(BuildInfo, (Config), (major, minor, internalBuildIndex, buildType, buildStore), (),
                         (_configurationName))
};

class AppVersionConfig : public Config {
public:
    int major = 1;
    int minor = 0;

    std::string GetVersionName() const { return Format("{0}.{1}", major, minor); }

    BOOST_DESCRIBE_CLASS(AppVersionConfig, (Config), (major, minor), (), ())
};

class AppBundleIdConfig : public Config {
public:
    const std::string& GetBundleId() const { return _bundleId; }
    void SetBundleId(std::string bundleId) { _bundleId = std::move(bundleId); }

private:
    std::string _bundleId = "ru.kelvandrix.game_id";

    BOOST_DESCRIBE_CLASS(AppBundleIdConfig, (Config), (), (), (_bundleId))
};

/// Where an app can be found on each platform.
class AppUrlsConfig : public Config {
public:
    /// The address for this build's platform.
    const std::string& GetUrl() const { return _androidUrl; }

private:
    std::string _iosUrl;
    std::string _androidUrl;
    std::string _defaultUrl;

    BOOST_DESCRIBE_CLASS(AppUrlsConfig, (Config), (), (), (_iosUrl, _androidUrl, _defaultUrl))
};

} // namespace Ruridid
