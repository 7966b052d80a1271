#pragma once

#include "map/scenario/MapSteps.h"
#include "shell/scenes/Scenario.h"
#include "shell/scenes/ScenarioTestRunner.h"

namespace Ruridid {

class Button;
class CategoriesUIController;
class DateTimeService;
class EventBus;
class GameMapNavigation;
class OkCancelAudioDialog;
class RuntimeTrainers;
class SkinsUpdater;
class UIMenuScroll;
class UITrainersController;

/// One arrival on the map. Behind the loading screen it builds the lessons and the free-play strip and opens the menu
/// at the requested path; then it runs everything that follows an arrival, strictly one step after another.
class GameMapScenario : public Scenario<RunGameMapArgs> {
public:
    Promise<> LoadAsync() override;
    Promise<> RunScenario() override;

    void SetScrollEnabled(bool value);
    /// Whether every step of the arrival has run.
    bool IsFinished() const { return _isFinished; }

private:
    void OnCreate() override;
    void OnInit() override;

    Promise<> WaitForQuestionnaire();
    Promise<> RunTutorialsAndRewards();
    /// A tutorial puts the lesson's progress off until the next arrival. A child who comes back to the lesson without
    /// having left the map would find its next game still locked, so the step is run then.
    Promise<> CatchUpWithLesson();

    Ref<IMapRewardScenario> _rewardScenario;
    Ref<IMapTutorials> _tutorialController;
    Ref<IRewardsNotification> _notificationController;
    Ref<IUserProfileRunner> _userProfileScenarioRunner;
    Ref<SkinsUpdater> _skins;
    Ref<IMapPromo> _promoController;
    Ref<IMapDailyBonus> _dailyBonusController;
    Ref<IMapRateUs> _rateController;
    Ref<IMapCloudSync> _cloudSavesController;

    std::vector<Ref<UIMenuScroll>> _menuScrolls;
    Inject<CategoriesUIController> _categoriesUIController;
    Inject<UITrainersController> _trainersController;
    Inject<RuntimeTrainers> _runtimeTrainers;
    Inject<DateTimeService> _dateTimeService;
    Inject<GameMapNavigation> _navigation;
    Inject<EventBus> _eventBus;
    /// The frames that the new lists get for their layout.
    int _skipUIFrames = 3;
    std::string _lessonPath = "Games/Trainer/Selected";
    bool _isFinished = false;

    BOOST_DESCRIBE_CLASS(GameMapScenario, (Component), (), (),
                         (_rewardScenario, _tutorialController, _notificationController, _userProfileScenarioRunner,
                          _skins, _promoController, _dailyBonusController, _rateController, _cloudSavesController,
                          _menuScrolls, _categoriesUIController, _trainersController, _runtimeTrainers,
                          _dateTimeService, _navigation, _eventBus, _skipUIFrames, _lessonPath))
};

using GameMapScenarioRunner = ScenarioRunner<RunGameMapArgs, GameMapScenario>;
using RunGameMapArgsConfig = TestRunnerConfig<RunGameMapArgs>;
using GameMapScenarioTestRunner = SceneScenarioTestRunner<RunGameMapArgs, GameMapScenario>;

/// A development tool: its button shows a dialog.
class GameMapDialogTestScenario : public Component {
    void OnCreate() override;
    Promise<> RunAsync();

    Ref<Button> _button;
    Ref<OkCancelAudioDialog> _dialog;

    BOOST_DESCRIBE_CLASS(GameMapDialogTestScenario, (Component), (), (), (_button, _dialog))
};

void RegisterMapScenario(Registry& registry);

} // namespace Ruridid
