#pragma once

#include "engine/scene/Container.h"
#include "map/scenario/MapSteps.h"

#include <map>

namespace Ruridid {

class InteractionLock;
class UserProgressConfig;

struct TutorialConditionArgs {
    RunGameMapArgs runArgs;
    std::string tutorialId;
};

struct TutorialRunArgs {
    RunGameMapArgs runArgs;
    std::string tutorialId;
};

/// Says whether a tutorial is due.
class GameMapTutorialCondition : public Component {
public:
    /// A forced tutorial always is; otherwise a completed one never is.
    bool Check(const TutorialConditionArgs& args);

protected:
    virtual bool OnCheck(const TutorialConditionArgs& args) = 0;

    Inject<UserProgressConfig> userProgress;

    BOOST_DESCRIBE_CLASS(GameMapTutorialCondition, (Component), (), (userProgress), ())
};

/// The steps of a tutorial.
class GameMapTutorialScenario : public Component {
public:
    /// May change where the map opens.
    virtual void ProcessArgs(RunGameMapArgs&) {}
    /// May change what follows the reward step.
    virtual void ProcessRewardArgs(RewardScenarioArgs&) {}
    void LoadScenario(const TutorialRunArgs& args) { OnLoadScenario(args); }
    Promise<> RunScenario(TutorialRunArgs args) { return OnRunScenario(std::move(args)); }

protected:
    virtual void OnLoadScenario(const TutorialRunArgs&) {}
    virtual Promise<> OnRunScenario(TutorialRunArgs args) = 0;
};

/// One tutorial of the map, which runs once for each child.
class GameMapTutorial : public Component {
public:
    const std::string& GetTutorialId() const { return _tutorialId; }
    TutorialRunPoint GetRunPoint() const { return _runPoint; }

    bool Check(const RunGameMapArgs& args) const { return _condition->Check({args, _tutorialId}); }
    void ProcessArgs(RunGameMapArgs& args) const { _scenario->ProcessArgs(args); }
    void ProcessRewardArgs(RewardScenarioArgs& rewardArgs) const { _scenario->ProcessRewardArgs(rewardArgs); }
    void LoadScenario(const RunGameMapArgs& args) const { _scenario->LoadScenario({args, _tutorialId}); }
    /// Stores the tutorial as complete once its scenario has ended.
    Promise<> RunScenario(RunGameMapArgs args);

private:
    std::string _tutorialId;
    TutorialRunPoint _runPoint = TutorialRunPoint::None;
    Ref<GameMapTutorialCondition> _condition;
    Ref<GameMapTutorialScenario> _scenario;
    Inject<UserProgressConfig> _userProgress;

    BOOST_DESCRIBE_CLASS(GameMapTutorial, (Component), (), (),
                         (_tutorialId, _runPoint, _condition, _scenario, _userProgress))
};

/// Runs the tutorials on and below its object that are due at a point of an arrival, in hierarchy order.
class GameMapTutorialController : public Component, public IMapTutorials {
public:
    void ProcessArgs(RunGameMapArgs& args, TutorialRunPoint point) override;
    void ProcessRewardArgs(const RunGameMapArgs& args, RewardScenarioArgs& rewardArgs, TutorialRunPoint point) override;
    /// Fixes which tutorials RunScenario will run at that point.
    void LoadScenario(const RunGameMapArgs& args, TutorialRunPoint point) override;
    /// Holds the interaction lock while any runs. A failure skips the rest.
    Promise<> RunScenario(RunGameMapArgs args, TutorialRunPoint point) override;

private:
    std::vector<Ref<GameMapTutorial>> ChooseTutorials(const RunGameMapArgs& args, TutorialRunPoint point) const;

    Inject<InteractionLock> _lock;
    std::map<TutorialRunPoint, std::vector<Ref<GameMapTutorial>>> _tutorials;

    BOOST_DESCRIBE_CLASS(GameMapTutorialController, (Component), (), (), (_lock))
};

/// The tutorials, the hints and the game-flow dialog.
void RegisterMapTutorials(Registry& registry);

} // namespace Ruridid
