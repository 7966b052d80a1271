/*
 * Picks the tutorials that are due at a run point and passes each stage of the arrival on to them.
 * LoadScenario stores its choice under the point and RunScenario plays that stored list, so a
 * point that was never loaded runs nothing. ProcessArgs and ProcessRewardArgs choose afresh on
 * each call.
 */
#include "map/tutorial/GameMapTutorial.h"

#include "data/user/UserProgress.h"
#include "shell/InteractionLock.h"

namespace Ruridid {

bool GameMapTutorialCondition::Check(const TutorialConditionArgs& args) {
    if (args.runArgs.GetForceTutorial() == args.tutorialId)
        return true;
    // OnCheck is not asked about a completed tutorial, nor about a forced one.
    return !userProgress->GetUserData().IsTutorialComplete(args.tutorialId) && OnCheck(args);
}

Promise<> GameMapTutorial::RunScenario(RunGameMapArgs args) {
    // If the scenario throws, the next line is not reached and the tutorial is not marked
    // complete.
    co_await _scenario->RunScenario({std::move(args), _tutorialId});
    _userProgress->CompleteTutorial(_tutorialId);
}

std::vector<Ref<GameMapTutorial>> GameMapTutorialController::ChooseTutorials(const RunGameMapArgs& args,
                                                                             TutorialRunPoint point) const {
    std::vector<Ref<GameMapTutorial>> chosen;
    for (GameMapTutorial* tutorial : Object().FindAllInChildren<GameMapTutorial>())
        if (tutorial->GetRunPoint() == point && tutorial->Check(args))
            chosen.emplace_back(tutorial);
    return chosen;
}

void GameMapTutorialController::ProcessArgs(RunGameMapArgs& args, TutorialRunPoint point) {
    // The choice is made before any tutorial changes args. A change therefore cannot alter who
    // takes part, but later tutorials receive it.
    for (const auto& tutorial : ChooseTutorials(args, point))
        tutorial->ProcessArgs(args);
}

void GameMapTutorialController::ProcessRewardArgs(const RunGameMapArgs& args, RewardScenarioArgs& rewardArgs,
                                                  TutorialRunPoint point) {
    for (const auto& tutorial : ChooseTutorials(args, point))
        tutorial->ProcessRewardArgs(rewardArgs);
}

void GameMapTutorialController::LoadScenario(const RunGameMapArgs& args, TutorialRunPoint point) {
    _tutorials[point] = ChooseTutorials(args, point);
    for (const auto& tutorial : _tutorials[point])
        tutorial->LoadScenario(args);
}

Promise<> GameMapTutorialController::RunScenario(RunGameMapArgs args, TutorialRunPoint point) {
    // A copy, since a LoadScenario call during the awaits below would replace the stored list
    // under the loop.
    const std::vector<Ref<GameMapTutorial>> tutorials = _tutorials[point];
    if (tutorials.empty())
        co_return;
    // Lives in the coroutine until the last tutorial ends or one throws; with nothing to run it is
    // not taken.
    const Disposable lock = _lock->LockInteraction();
    for (const auto& tutorial : tutorials)
        co_await tutorial->RunScenario(args);
}

} // namespace Ruridid
