#pragma once

#include "data/DataLayer.h"
#include "data/storage/UserFilesConfig.h"
#include "data/user/UserProgress.h"
#include "engine/scene/Container.h"
#include "support/TestApp.h"

namespace Ruridid {

/// One run of the app with the project's data installers. Runs that share a data folder are one device.
class UserDataRun : public TestApp {
public:
    explicit UserDataRun(const std::filesystem::path& dataFolder = {})
        : TestApp(RegisterDataLayer, {.dataFolder = dataFolder}) {}

    /// Runs the installers, which load the user's data.
    UserDataRun& Install() {
        Load("use: templates/project-data\nchildren: {Audio: {use: templates/audio-service}}");
        return *this;
    }

    template <class T>
    T& Resolve() const {
        return Object(".").GetContainer().Resolve<T>();
    }

    static UserProgressConfig& Progress() { return Configs::Load<UserProgressConfig>("config/user-progress"); }
    static UserFilesConfig& UserFiles() { return Configs::Load<UserFilesConfig>("config/user-files"); }
    static int Stars() { return Progress().GetUserData().GetRewardedStars(); }
};

} // namespace Ruridid
