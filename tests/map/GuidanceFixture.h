/*
 * Boots the whole app for a new player and gives tests short ways to its objects, services and
 * saved state. The constructor registers the features, launches the empty scene, waits out the
 * switch and only then sets the profile, because services are resolved from the current scene's
 * container. That container is looked up on each call, so a reference obtained before OpenMap may
 * belong to the scene that was left.
 */
#pragma once

#include "app/Features.h"
#include "app/Launch.h"
#include "data/user/UserProfile.h"
#include "data/user/UserProgress.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Container.h"
#include "shell/scenes/ScenesLoader.h"
#include "shell/scenes/ScenesSwitcher.h"
#include "support/TestApp.h"
#include "support/Touch.h"

namespace Ruridid {

/// The whole app, with the profile of a girl who has played nothing yet.
class GuidanceFixture : public testing::Test, public Tracked {
protected:
    explicit GuidanceFixture(const std::function<void(Registry&)>& more = {})
        : app([&](Registry& registry) {
              // The extra registrations come after the app's own and before the launch; an empty
              // function is skipped.
              RegisterFeatures(registry);
              if (more)
                  more(registry);
          }) {
        Launch("empty");
        WaitForSwitch();
        Profile().UpdateUserProfile(UserGender::Female, {3, 4}, UserSkills::Words);
    }

    void CompleteTutorials(std::string_view except = {}) {
        // The empty default of except matches no id, so all four are completed.
        for (const char* id : {"FirstRun", "GameFlow", "FirstReward", "FirstSkin"})
            if (id != except)
                Service<UserProgressConfig>().CompleteTutorial(id);
    }

    void OpenMap(RunGameMapArgs args = {}) {
        Service<ScenesSwitcher>().LoadGameMap(std::move(args));
        WaitForSwitch();
    }

    void WaitForSwitch() {
        // One step goes first so that a requested switch can begin; otherwise the wait might end
        // before it started.
        app.Step();
        EXPECT_TRUE(app.RunUntil([] { return !World::Current().Find<ScenesLoader>()->IsSwitching(); }));
    }

    /// The nearest object of that name; "A/B" looks for B anywhere within A.
    SceneObject& Object(std::string_view path) const {
        // Splits at the last slash and recurses: "A/B/C" finds "A/B" first, then C within it.
        const size_t slash = path.rfind('/');
        if (slash == path.npos)
            return app.Object(path);
        return *Ref(Object(path.substr(0, slash)).FindDescendant(path.substr(slash + 1)));
    }

    template <class T>
    T& Get(std::string_view path) const {
        return Object(path).Get<T>();
    }

    /// Taps the object, then lets that many seconds pass.
    void Press(std::string_view path, float seconds = 1) {
        Tap(Object(path));
        app.Run(seconds);
    }

    template <class T>
    T& Service(std::string_view id = {}) const {
        return World::Current().SceneRoot().GetContainer().Resolve<T>(id);
    }

    template <class T>
    T& The() const {
        // Inactive objects are searched as well, so a component on a hidden panel is found.
        return *Ref(World::Current().SceneRoot().FindInChildren<T>(Inactive::Include));
    }

    UserProfileConfig& Profile() const { return Service<UserProfileConfig>(); }
    UserProgress& Progress() const { return Service<UserProgressConfig>().GetUserData(); }

    TestApp app;
};

} // namespace Ruridid
