/*
 * Takes a player through the whole course: games, rewards and story books, with the map as the
 * place between them. FindWayToMap looks at the scene afresh every half second and makes the move
 * that suits it, until the map has been quiet twice running. The steps that play a game, open a
 * reward or read a chapter call it afterwards, so that the next one starts from the map.
 */
#include "play/steps/Course.h"

#include "data/catalogue/RewardsOrder.h"
#include "engine/animation/Animator.h"
#include "map/lessons/RuntimeTrainers.h"
#include "minigames/framework/MinigameScenario.h"
#include "play/steps/Guidance.h"
#include "play/steps/Map.h"
#include "play/steps/Rewards.h"
#include "play/steps/Stickers.h"
#include "play/steps/Story.h"
#include "play/steps/Wardrobe.h"
#include "shell/dialogs/DialogBehaviour.h"
#include "story/engine/chapter/StoryBook.h"

namespace Ruridid::Play {
namespace {

using namespace std::chrono_literals;

bool TapAny(Player& player, std::initializer_list<const char*> paths) {
    // any_of stops at the first tap that succeeds, so the order of the paths is their priority: a
    // leave dialog's Ok is tried before the button that asks to leave. Nothing is looked up once
    // the scene is switching.
    return std::ranges::any_of(
        paths, [&](const char* path) { return !player.IsSwitching() && player.TryTap(player.Object(path)); });
}

void MoveOnMap(Player& player) {
    // The questions are dialogs too, so they must be handled before DismissDialog, which would
    // press whichever button it could. The seed's parity picks the gender, so the same seed gives
    // the same answer.
    if (IsQuestionnaireShowing(player))
        return AnswerQuestionnaire(player, player.Seed() % 2 ? UserGender::Female : UserGender::Male);
    if (!DismissDialog(player) && !TapAny(player, {"CloseBook"}) && IsTutorialWaiting(player))
        FollowTutorialStep(player);
}

void MoveInWardrobe(Player& player) {
    const HeroSkins& skins = Wardrobe::Skins(player);
    if (WardrobeRunArgs(skins.GetWardrobeTutorialStep()).tutorialRun)
        Wardrobe::FollowTutorial(player, skins.GetDatabase().GetStarsSkins().front()->GetId());
    Wardrobe::Settle(player);
    player.Tap("Leave");
}

/// The reward book unwraps and opens by itself, and only then can it be closed.
bool IsBookAway(const Player& player) {
    // Away from the map the book counts as away, and it isn't looked up there.
    return !player.IsIn("game-map") || player.Object("RewardBook").Get<Animator>().GetCurrentStateName() == "Hidden";
}

/// A tale not told yet has only a page that says so: there is no chapter to play.
bool IsToldTale(Player& player) {
    // Without this wait the search for an empty scenario could run before any scenario exists, and
    // an untold tale would pass for a told one.
    player.WaitUntil("the book to open", [&] { return !player.All<Story::StoryBookScenarioBase>().empty(); });
    return player.All<Story::EmptyStoryScenario>().empty();
}

} // namespace

void FindWayToMap(Player& player) {
    // `calm` counts quiet looks in a row. A dialog that turns up after the first look sets it back
    // to 0, so a short gap between two dialogs isn't taken for the end.
    for (int moves = 0, calm = 0; calm < 2; ++moves) {
        player.Expect(moves < 2 * Player::kPatience, "a way to the map from " + World::Current().SceneName());
        player.Wait(0.5f);
        calm = IsMapSettled(player) && !IsTutorialWaiting(player) && IsBookAway(player) ? calm + 1 : 0;
        // After one quiet look, during a switch or on the start scene, the right move is to wait
        // and look again without touching anything.
        if (calm > 0 || player.IsSwitching() || player.IsIn("start"))
            continue;
        if (player.IsIn("game-map"))
            MoveOnMap(player);
        else if (player.IsIn("wardrobe"))
            MoveInWardrobe(player);
        else if (!player.All<Story::StoryBookScenarioBase>().empty())
            TapAny(player, {"LeaveDialog/Ok", "LeaveButton"});
        else if (!player.All<MinigameScenario>().empty())
            TapAny(player, {"LeaveDialog/Ok", "VictoryDialog/Continue", "LeaveButton"});
        else if (!DismissDialog(player))
            TapAny(player, {"LeaveButton"});
    }
}

void Restart(Player& player, std::chrono::seconds later) {
    player.Launch({}, later);
    FindWayToMap(player);
}

bool IsCourseComplete(const Player& player) {
    return player.Service<RuntimeTrainers>().IsComplete();
}

void PlayNextLessonGame(Player& player) {
    // Each pass restarts the app a day later and asks the service again for its current lesson. A
    // lesson that opens after three days takes three restarts; after 40 without success the step
    // fails.
    for (int days = 0; player.Service<RuntimeTrainers>().CurrentTrainer()->status == UITrainerState::Timer; ++days) {
        player.Expect(days < 40, "the next lesson to open");
        Restart(player, 24h);
    }
    // A game that a tutorial has left locked opens as the lesson comes into view.
    OpenMenu(player, "Games/Trainer/Selected");
    player.Wait(2);
    PlayLessonGame(player, NextLessonGame(player));
    FindWayToMap(player);
}

void OpenEarnedRewards(Player& player) {
    for (const RewardOrderData& entry : player.Service<RewardsOrder>().GetRewardOrder()) {
        const std::string& id = entry.reward->id;
        const UserRewardStatus status = StatusOf(player, id);
        const bool isSticker = entry.reward->type == RewardType::Sticker;
        // Relies on the order of the status values: a sticker is finished only at Completed, other
        // rewards already at Unpacked. None means there is nothing to open yet.
        if (status == UserRewardStatus::None ||
            status >= (isSticker ? UserRewardStatus::Completed : UserRewardStatus::Unpacked))
            continue;
        if (isSticker) {
            OpenSticker(player, id);
            PlaceWaitingStickers(player);
        } else {
            TapReward(player, id);
            player.WaitUntil("the reward " + id, [&] { return StatusOf(player, id) >= UserRewardStatus::Unpacked; });
            // The type is tested first, because IsToldTale waits for a story book that other
            // rewards wouldn't bring.
            if (entry.reward->type == RewardType::Story && IsToldTale(player))
                PlayChapter(player, AllStoryGameMoves());
            else
                player.Wait(5);
        }
        FindWayToMap(player);
    }
}

void PlayEveryChapterFromItsBook(Player& player) {
    for (const BookData* book : player.Service<RewardsData>().GetBooks()) {
        if (book->type != RewardType::Story)
            continue;
        for (int chapter = 0; chapter < int(book->GetRewards().size()); ++chapter) {
            OpenChapterFromBook(player, book->id, chapter);
            // The first untold chapter ends this book; its later chapters aren't tried.
            if (!IsToldTale(player)) {
                FindWayToMap(player);
                break;
            }
            // PlayChapter's result counts from 0 like the loop, while the message counts from 1.
            player.Expect(PlayChapter(player, AllStoryGameMoves()) == chapter,
                          Format("the book {0} to open its chapter {1}", book->id, chapter + 1));
            FindWayToMap(player);
        }
    }
}

} // namespace Ruridid::Play
