#pragma once

#include "app/Features.h"
#include "app/Launch.h"
#include "data/user/UserProgress.h"
#include "engine/audio/AudioMixer.h"
#include "minigames/framework/MinigameScenario.h"
#include "shell/scenes/Scenario.h"
#include "shell/scenes/ScenesLoader.h"
#include "shell/scenes/ScenesSwitcher.h"
#include "support/StubMap.h"
#include "support/TestApp.h"
#include "support/Touch.h"

namespace Ruridid {

/// A game that ends when the test says so.
class StubGame : public MinigameScenario {
public:
    PromiseCompletionSource<> end;

private:
    Promise<> OnRunScenario() override { return end.promise; }

    BOOST_DESCRIBE_CLASS(StubGame, (MinigameScenario), (), (), ())
};

/// The whole app but for the map, ready to enter a game as the map would.
class MinigameFixture : public testing::Test, public Tracked {
protected:
    explicit MinigameFixture(const std::function<void(Registry&)>& more = {}, AppOptions options = {})
        : app(
              [&](Registry& registry) {
                  RegisterFeatures(registry);
                  registry.Add<StubMap, StubGame>();
                  if (more)
                      more(registry);
              },
              options) {
        Assets::Current().Provide("scenes/game-map.yaml", "StubMap: {}");
        Launch("empty");
        WaitForSwitch();
        AudioMixer::Current().started += Bind(this, [this](const PlayingSound& sound) {
            if (sound.group == AudioGroup::Voice)
                spoken.push_back(std::filesystem::path(sound.address).stem());
        });
    }

    static RunMinigameArgs Lesson(std::vector<std::string> letters = {"м"}, std::string database = "Letters") {
        return {"game",
                "Game",
                std::move(database),
                std::move(letters),
                ContentIndex("game"),
                MinigameMode::Trainer,
                MinigameContentMode::Syllables};
    }

    void EnterScene(const std::string& scene, RunMinigameArgs args) {
        Service<ScenesSwitcher>().LoadMiniGame(scene, std::move(args));
        WaitForSwitch();
    }

    /// Enters the shared template with `yaml` laid over it.
    void Enter(const std::string& yaml = "StubGame: {}", RunMinigameArgs args = Lesson()) {
        const std::string scene = Format("test-{0}", ++_scenes);
        Assets::Current().Provide("scenes/" + scene + ".yaml", "use: templates/minigame\n" + yaml);
        EnterScene(scene, std::move(args));
    }

    void WaitForSwitch() {
        app.Step();
        EXPECT_TRUE(app.RunUntil([] { return !World::Current().Find<ScenesLoader>()->IsSwitching(); }));
    }

    template <class T>
    T& Service(std::string_view id = {}) const {
        return World::Current().SceneRoot().GetContainer().Resolve<T>(id);
    }

    template <class T>
    T& The() const {
        return *Ref(World::Current().SceneRoot().FindInChildren<T>(Inactive::Include));
    }

    EventBus& Bus() const { return Service<EventBus>(MiniGameEventBusBindings::minigameEventBus); }
    UserProgress& Progress() const { return Service<UserProgressConfig>().GetUserData(); }

    TestApp app;
    /// The names of the voice clips started so far.
    std::vector<std::string> spoken;

private:
    int _scenes = 0;
};

} // namespace Ruridid
