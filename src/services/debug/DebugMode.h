#pragma once

#include "data/user/UserDebug.h"
#include "engine/platform/SettingsFile.h"

/// The hidden mode that shows the debug tools. It exists only while the settings have a code for it.
namespace Ruridid::DebugMode {

inline constexpr const char* kCodeSetting = "debug.code";

inline bool IsCode(std::string_view text) {
    return !text.empty() && text == SettingsFile::Current().Get(kCodeSetting);
}

inline bool IsOn(const UserDebugConfig& userDebug) {
    return userDebug.GetUserData().IsDebug() && !SettingsFile::Current().Get(kCodeSetting).empty();
}

} // namespace Ruridid::DebugMode
