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

/// Hears a game's voices for as long as it lives: the lines stopped before their end while `childActing` is false, when
/// only the game can have stopped them, and the most frames in a row with two voices at once.
class VoiceLog : public Tracked {
public:
    VoiceLog() {
        AudioMixer::Current().stopped += Bind(this, &VoiceLog::OnStopped);
        App::Current().On(FramePhase::FrameEnd) += Bind(this, &VoiceLog::OnFrame);
    }

    /// Set while the test's finger acts, since what that stops is the child's skip.
    bool childActing = false;
    std::vector<std::string> cutLines;
    int longestClash = 0;
    /// The voices of the longest clash.
    std::string clash;

private:
    /// What is left of a clip this short is its trailing silence.
    static constexpr float kUnheard = 0.1f;

    void OnStopped(const PlayingSound& sound) {
        if (sound.group == AudioGroup::Voice && !childActing && sound.seconds - sound.position > kUnheard)
            cutLines.push_back(std::filesystem::path(sound.address).stem().string());
    }

    void OnFrame() {
        std::vector<std::string> voices;
        for (const PlayingSound& sound : AudioMixer::Current().Playing())
            if (sound.group == AudioGroup::Voice)
                voices.push_back(std::filesystem::path(sound.address).stem().string());
        _clashFrames = voices.size() > 1 ? _clashFrames + 1 : 0;
        if (_clashFrames > longestClash) {
            longestClash = _clashFrames;
            clash = Join(voices, " with ");
        }
    }

    int _clashFrames = 0;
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
        Assets::Current().Provide("scenes/" + scene + ".yaml", "use: templates/minigame\ndatabase: Letters\n" + yaml);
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

    bool Said(const std::string& clip) const { return std::ranges::count(spoken, clip) > 0; }

    TestApp app;
    /// The names of the voice clips started so far.
    std::vector<std::string> spoken;

private:
    int _scenes = 0;
};

} // namespace Ruridid
