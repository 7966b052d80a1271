/*
 * Plays a new user's first visit: the questionnaire, the guided tour, the first game, the first
 * reward and the hint on how to go on. It relaunches between stages, so that the final checks read
 * what was saved and not what was left in memory. The game's id, its quality and the chosen gender
 * are kept from the early steps to be compared at the end, where the analytics journal is read as
 * well.
 */
#include "data/catalogue/GamesData.h"
#include "data/user/UserProgress.h"
#include "data/user/UserPromos.h"
#include "map/tutorial/UIGameFlowHintDialog.h"
#include "minigames/framework/hints/TutorialFinger.h"
#include "play/steps/Guidance.h"
#include "play/steps/Map.h"
#include "play/steps/Minigame.h"
#include "play/steps/Rewards.h"

#include <fstream>

namespace Ruridid::Play {
namespace {

const UserProgress& Progress(const Player& player) {
    return player.Service<UserProgressConfig>().GetUserData();
}

void LaunchMap(Player& player) {
    player.Launch();
    player.WaitForScene("game-map");
}

/// The first reward is a sticker: picks a pack, and stays on the map.
void UnpackSticker(Player& player) {
    PickStickerPack(player);
    player.Shot("sticker");
    player.Tap("UnpackSticker/Close");
    SettleOnMap(player);
}

/// The steps are reported in this order, each once.
void CheckAnalytics(const Player& player) {
    std::ifstream file(player.DataFolder() / "analytics.jsonl");
    const std::string journal(std::istreambuf_iterator<char>(file), {});
    size_t before = 0;
    for (const std::string event :
         {"QuestionnaireGenderComplete", "QuestionnaireGender", "QuestionnaireAgeComplete", "QuestionnaireAge",
          "QuestionnaireSkillsComplete", "QuestionnaireSkills", "QuestionnaireCustomComplete", "StartingScenarioStart",
          "StartingScenario1Lesson", "StartingScenario1MG1Lesson", "StartingScenarioRewards",
          "StartingScenarioPanorama1-1"}) {
        // The quotes belong to the search: without them QuestionnaireGender would also be found
        // inside QuestionnaireGenderComplete.
        const size_t at = journal.find('"' + event + '"');
        // Finding the same place from both ends of the journal proves that the event is there
        // once. The first event passes against 0 because a line of JSON does not start with a
        // quoted name.
        player.Expect(at != journal.npos && at > before && at == journal.rfind('"' + event + '"'),
                      Format("one {0} in its turn", event));
        before = at;
    }
}

void PlayFirstRun(Player& player) {
    // Odd seeds play a boy and even seeds a girl, so both are covered over several runs.
    const UserGender gender = player.Seed() % 2 ? UserGender::Male : UserGender::Female;
    LaunchMap(player);
    if (player.IsClumsy()) {
        // Closing the app before the questionnaire's end must bring it back.
        player.Tap("GenderQuestion/Girl");
        LaunchMap(player);
    }
    AnswerQuestionnaire(player, gender);
    player.Wait(2);
    player.Shot("tour");
    FollowTutorialStep(player, "lessons");

    // Taken before the game is played, because the lesson moves on afterwards and would name
    // another one.
    const std::string gameId = NextLessonGame(player);
    // The tutorial step at the start of the game is followed from the callback, and the quality
    // reached is kept for the check of the saved stars.
    const MinigameCompleteQuality quality = PlayStartedGame(player, player.Service<GamesData>().GameById(gameId),
                                                            [&] { FollowTutorialStep(player, "first-game"); });
    player.WaitForScene("game-map");
    FollowTutorialStep(player, "rewards");
    FollowTutorialStep(player, "first-reward");
    UnpackSticker(player);

    // The hint on how to go on is awaited after a fresh launch, once the first reward has been
    // opened.
    LaunchMap(player);
    player.WaitUntil("the hint on how to go on", [&] { return player.The<UIGameFlowHintDialog>().IsShowing(); }, 5);
    player.Wait(1);
    player.Shot("flow");
    if (player.IsClumsy())
        player.Tap("FlowHint/Ok");
    // Only the clumsy press Ok; for the others the hint has to close by itself within 6 seconds.
    player.WaitUntil("the hint to close", [&] { return !player.The<UIGameFlowHintDialog>().IsShowing(); }, 6);
    SettleOnMap(player);
    player.WaitUntil("the finger at the next game", [&] { return player.The<TutorialFinger>().IsEnabled(); }, 5);
    player.Wait(0.6f);
    player.Shot("next-game");

    // This last launch comes before the checks, so that they fail if something was never saved.
    LaunchMap(player);
    SettleOnMap(player);
    player.Shot("restarted");
    const UserProfile& profile = player.Service<UserProfileConfig>().GetUserData();
    // Only the gender is passed to AnswerQuestionnaire; the ages 5 to 6 and the letters are the
    // answers it has to give by itself.
    player.Expect(profile.GetGender() == gender && profile.GetAgeRange() == RangeInteger{5, 6} &&
                      profile.GetSkills() == UserSkills::Letters,
                  "the parent's answers to be kept");
    for (const char* id : {"FirstRun", "FirstReward", "GameFlow"})
        player.Expect(Progress(player).IsTutorialComplete(id), Format("the tutorial {0} to stay complete", id));
    // The game's own stars must match exactly, while the total on the bar only has to reach that
    // number.
    player.Expect(Progress(player).FindGame(gameId)->GetStarsCount().GetValue() == int(quality) &&
                      Progress(player).GetStars(StarsType::Applied) >= int(quality),
                  "the game's stars to be kept");
    // The sticker is the one reward opened in this run.
    player.Expect(Progress(player).GetUnpackedRewards().size() == 1, "the opened reward to be kept");
    player.Expect(NextLessonGame(player) != gameId, "the lesson to have moved on");
    player.Expect(player.Service<UserPromoConfig>().PromosUnlocked(), "promotions to be unlocked");
    // Each step must be reported once for the clumsy too, although they tap an answer before the
    // relaunch and then go through the questionnaire.
    CheckAnalytics(player);
}

const Listed kFirstRun("first-run", PlayFirstRun);

} // namespace
} // namespace Ruridid::Play
