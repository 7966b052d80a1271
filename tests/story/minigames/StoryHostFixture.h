#pragma once

#include "app/Features.h"
#include "app/Launch.h"
#include "engine/audio/AudioMixer.h"
#include "shell/scenes/ScenesLoader.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "support/TestApp.h"

#include <filesystem>

namespace Ruridid::Story::MiniGames {

/// A story game played alone in its one-chapter host scene: the scene is launched and let in, and the game's gameplay
/// and branch are found once they are there. Every sound that starts is heard, by the stem of its file.
template <class TGameplay>
class StoryHostFixture : public testing::Test, public Tracked {
protected:
    explicit StoryHostFixture(const std::string& scene) : app(RegisterFeatures) {
        Assets::Current().Provide("scenes/game-map.yaml", "{}");
        Launch(scene);
        app.Step();
        EXPECT_TRUE(app.RunUntil([] { return !World::Current().Find<ScenesLoader>()->IsSwitching(); }));
        AudioMixer::Current().started += Bind(
            this, [this](const PlayingSound& sound) { sounds.push_back(std::filesystem::path(sound.address).stem()); });
        EXPECT_TRUE(app.RunUntil([&] { return Find<TGameplay>() != nullptr; }));
        gameplay = Find<TGameplay>();
        game = Find<StoryMiniGameBranch>();
    }

    template <class T>
    static T* Find() {
        const auto all = World::Current().SceneRoot().FindAllInChildren<T>();
        return all.empty() ? nullptr : all.front();
    }

    TestApp app;
    TGameplay* gameplay = nullptr;
    StoryMiniGameBranch* game = nullptr;
    std::vector<std::string> sounds;
};

} // namespace Ruridid::Story::MiniGames
