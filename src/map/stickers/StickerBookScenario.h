#pragma once

#include "data/catalogue/RewardsOrder.h"
#include "data/user/UserProgress.h"
#include "engine/ui/Button.h"
#include "map/stickers/StickerEvents.h"
#include "shell/GameMapNavigationBuilder.h"
#include "shell/events/EventBus.h"
#include "shell/scenes/Scenario.h"
#include "shell/scenes/ScenarioTestRunner.h"
#include "shell/scenes/ScenesSwitcher.h"

namespace Ruridid {

/// A visit to a sticker album: announces its arguments on the bus, and lasts until the child leaves.
class StickerBookScenario : public Scenario<StickerBookRunArgs> {
public:
    Promise<> LoadAsync() override;
    Promise<> RunScenario() override;

private:
    void OnCreate() override;

    Inject<EventBus> _eventBus;
    std::optional<PromiseCompletionSource<>> _exitSource;

    BOOST_DESCRIBE_CLASS(StickerBookScenario, (Component), (), (), (_eventBus))
};

/// Saves each sticker the moment it is placed, and afterwards returns to the page of the map that the child came from:
/// the stars' rewards if the album was opened for one sticker, else the shelf of albums.
class StickerBookScenarioRunner : public ScenarioRunner<StickerBookRunArgs, StickerBookScenario> {
public:
    void Exit() { _scenesLoader->LoadGameMap(GetMapArgs()); }
    RunGameMapArgs GetMapArgs() const { return {_actualNavigationBuilder->Build(), ""}; }

protected:
    void OnInit(const StickerBookRunArgs& args) override;
    void OnResult() override;

private:
    using Base = ScenarioRunner<StickerBookRunArgs, StickerBookScenario>;

    void OnComplete(const StickersCompleteBusEvent& event);

    Inject<ScenesSwitcher> _scenesLoader;
    Inject<EventBus> _eventBus;
    Inject<UserProgressConfig> _userProgress;
    Inject<RewardsOrder> _rewardsOrder;
    Inject<GameMapNavigationBuilder> _rewardsStarsNavigationBuilder{"rewardsStars"};
    Inject<GameMapNavigationBuilder> _rewardsStickersNavigationBuilder{"rewardsStickers"};
    Ref<GameMapNavigationBuilder> _actualNavigationBuilder;

    BOOST_DESCRIBE_CLASS(StickerBookScenarioRunner, (Base), (), (),
                         (_scenesLoader, _eventBus, _userProgress, _rewardsOrder, _rewardsStarsNavigationBuilder,
                          _rewardsStickersNavigationBuilder))
};

using StickerBookRunConfig = TestRunnerConfig<StickerBookRunArgs>;
/// Plays an album that is started on its own, and saves nothing.
using StickerBookScenarioTestRunner = SceneScenarioTestRunner<StickerBookRunArgs, StickerBookScenario>;

/// Ends the visit.
class LeaveStickersButton : public Component {
    void OnCreate() override;

    Ref<Button> _button;
    Inject<EventBus> _eventBus;

    BOOST_DESCRIBE_CLASS(LeaveStickersButton, (Component), (), (), (_button, _eventBus))
};

/// Goes straight to the map's first page, past whatever runs the scene.
class ReturnOnGameMapButton : public Component {
    void OnCreate() override;

    Ref<Button> _button;
    Inject<ScenesSwitcher> _scenesSwitcher;

    BOOST_DESCRIBE_CLASS(ReturnOnGameMapButton, (Component), (), (), (_button, _scenesSwitcher))
};

} // namespace Ruridid
