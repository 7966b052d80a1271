/*
 * Translates between the two platform enums and fills in the version, configuration name and store
 * of a build.
 */
#include "core/config/BuildInfo.h"

namespace Ruridid {

PlatformCode TovuPlatformExtension::ToRuntimePlatform(TovuPlatform platform) {
    switch (platform) {
        case TovuPlatform::Android: return PlatformCode::Android;
        case TovuPlatform::iOS: return PlatformCode::IPhone;
        case TovuPlatform::WebGL: return PlatformCode::WebGL;
        // The two mappings mirror each other: None becomes WindowsEditor here, and WindowsEditor
        // becomes None in ToTovuPlatform.
        default: return PlatformCode::WindowsEditor;
    }
}

TovuPlatform TovuPlatformExtension::ToTovuPlatform(PlatformCode code) {
    switch (code) {
        case PlatformCode::Android: return TovuPlatform::Android;
        case PlatformCode::IPhone: return TovuPlatform::iOS;
        case PlatformCode::WebGL: return TovuPlatform::WebGL;
        default: return TovuPlatform::None;
    }
}

void BuildInfo::SetConfigurationName(std::string name) {
    // A name outside the list, such as "Default", leaves the earlier store in place.
    for (const auto& [configuration, store] : _availableStores)
        if (configuration == name)
            buildStore = store;
    _configurationName = std::move(name);
}

void BuildInfo::Init(const AppVersion& version, int buildIndex) {
    major = version.major;
    minor = version.minor;
    internalBuildIndex = buildIndex;
}

std::string BuildInfo::GetBucketVersionName(BuildType type) const {
    // With version 1.2 and build index 34, None gives "1.2" while Release and Debug give "1.2.34".
    return type == BuildType::None ? GetVersionName() : GetFullVersionName();
}

} // namespace Ruridid
