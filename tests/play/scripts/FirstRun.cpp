#include "play/steps/Guidance.h"
namespace Ruridid::Play {
namespace {
void PlayFirstRun(Player& player) {
    player.Launch();
    player.WaitForScene("game-map");
    AnswerQuestionnaire(player, UserGender::Male);
    FollowTutorialStep(player, "lessons");
    FollowTutorialStep(player, "first-game");
}
const Listed kFirstRun("first-run", PlayFirstRun);
} // namespace
} // namespace Ruridid::Play
