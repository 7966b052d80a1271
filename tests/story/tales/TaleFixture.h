#pragma once

#include "app/Features.h"
#include "app/Launch.h"
#include "data/user/UserProfile.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Container.h"
#include "shell/scenes/ScenesLoader.h"
#include "shell/scenes/ScenesSwitcher.h"
#include "story/engine/chapter/StoryBook.h"
#include "story/engine/objects/StoryObjects.h"
#include "support/TestApp.h"
#include "support/Touch.h"

namespace Ruridid::Story {

/// The whole app in a tale's book, heard line by line: a chapter is played from its id by tapping what is armed, in
/// an order of choice, while a move plays the chapter's story game.
class TaleFixture : public testing::Test, public Tracked {
protected:
    TaleFixture() : app(RegisterFeatures) {
        Assets::Current().Provide("scenes/game-map.yaml", "{}");
        Launch("empty");
        WaitForSwitch();
        World::Current().SceneRoot().GetContainer().Resolve<UserProfileConfig>().UpdateUserProfile(UserGender::Male,
                                                                                                   {5, 6});
        AudioMixer::Current().started += Bind(this, [this](const PlayingSound& sound) {
            const std::string line = std::filesystem::path(sound.address).stem();
            if (sound.group == AudioGroup::Voice && !line.ends_with("-hint"))
                spoken.push_back(line);
        });
    }

    void WaitForSwitch() {
        app.Step();
        ASSERT_TRUE(app.RunUntil([] { return !World::Current().Find<ScenesLoader>()->IsSwitching(); }));
    }

    template <class T>
    static std::vector<T*> All() {
        return World::Current().SceneRoot().FindAllInChildren<T>();
    }

    /// Opens the book at the chapter of this index and plays it until the scene leaves, the last chapter of the list.
    /// Whenever things are armed, the first of them named in `taps` is tapped, else the first armed; `each` runs every
    /// frame, for a game's moves and a test's taps.
    void PlayChapter(const std::string& scene, const std::vector<std::string>& chapters, int index,
                     const std::vector<std::string>& taps, const std::function<void()>& each = {}) {
        World::Current().SceneRoot().GetContainer().Resolve<ScenesSwitcher>().LoadStory(
            scene, RunStoryArgs(chapters, index, ""));
        WaitForSwitch();
        for (int frames = 0; World::Current().SceneName() == scene; ++frames) {
            ASSERT_LT(frames, 60 * 600) << "the chapter to end";
            app.Step();
            if (each)
                each();
            std::vector<StoryClickableHighlightingObject*> armed;
            for (auto* object : All<StoryClickableHighlightingObject>())
                if (object->IsWaiting())
                    armed.push_back(object);
            if (armed.empty())
                continue;
            app.Step(20);
            StoryClickableHighlightingObject* chosen = armed.front();
            for (const std::string& name : taps)
                if (auto found = std::ranges::find(armed, name, [](auto* one) { return one->Object().Name(); });
                    found != armed.end()) {
                    chosen = *found;
                    break;
                }
            Tap(chosen->Object());
        }
    }

    TestApp app;
    std::vector<std::string> spoken;
};

} // namespace Ruridid::Story
