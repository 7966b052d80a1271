/*
 * Takes a script through the rewards: grants stars, opens pages, and taps cards, books and sticker
 * packs. OpenRewards brings up the right page for TapReward and TapBook, and OpenSticker builds on
 * TapReward and PickStickerPack to reach the album's scene. What a tap leads to depends on the
 * reward's stored status, so that is read before tapping.
 */
#include "play/steps/Rewards.h"

#include "map/rewards/BookShelf.h"
#include "map/rewards/RewardUIController.h"
#include "map/rewards/RewardsUIController.h"
#include "play/steps/Map.h"
#include "shell/dialogs/DialogsBlackout.h"

namespace Ruridid::Play {
namespace {

UserProgress& Progress(const Player& player) {
    return player.Service<UserProgressConfig>().GetUserData();
}

// A card decides the matter by itself: only a sticker that is unpacked leads to the album. The
// shelf's books and the album button are looked at when the hit is on no card.
bool LeadsToAlbum(const Player& player, const SceneObject& hit) {
    if (const auto* card = hit.FindInParents<RewardUIController>())
        return card->GetStatus() >= UserRewardStatus::Unpacked &&
               player.Service<RewardsData>().GetRewardById(card->GetRewardId()).type == RewardType::Sticker;
    return hit.IsWithin(player.Object("StickerShelf/Books")) || hit.IsWithin(player.Object("ToAlbum"));
}

} // namespace

void GrantStars(Player& player, int total) {
    // Adds the difference only: with 12 stars rewarded and a total of 20, 8 are added. The launch
    // then lets the map meet them as on an arrival.
    player.Service<UserProgressConfig>().AddBonusStars(total - Progress(player).GetRewardedStars());
    LaunchToMap(player);
}

int PriceOf(const Player& player, std::string_view rewardId) {
    const RewardOrderData* entry = player.Service<RewardsOrder>().FindReward(rewardId);
    player.Expect(entry != nullptr, Format("a reward {0}", rewardId));
    return entry->stars;
}

UserRewardStatus StatusOf(const Player& player, std::string_view rewardId) {
    const UserReward* record = Progress(player).FindReward(rewardId);
    // A missing record gives None, so callers can compare the status without a check of their own.
    return record ? record->GetStatus() : UserRewardStatus::None;
}

void OpenRewards(Player& player, const std::string& page) {
    OpenMenu(player, "Rewards");
    if (MenuPath(player) != "Rewards/" + page) {
        player.Tap(page + "Tab");
        player.Wait(0.4f);
    }
    player.Expect(MenuPath(player) == "Rewards/" + page, "the tab to open " + page);
    // Owned stars catch up with the rewarded ones while the bar fills; going on sooner would meet
    // cards that are still about to change.
    player.WaitUntil("the bar to reach the stars", [&] {
        return Progress(player).GetStars(StarsType::Owned) == Progress(player).GetRewardedStars();
    });
}

void TapReward(Player& player, std::string_view rewardId) {
    OpenRewards(player);
    const RewardUIController* card = player.The<RewardsUIController>().FindRewardController(rewardId);
    player.Expect(card != nullptr, Format("a card for {0}", rewardId));
    ScrollIntoView(player, card->Object());
    const Vec2 point = player.WaitToReach(card->Object());
    player.TapAt(point);
    // The second tap is dropped once the first has begun a scene switch.
    if (!player.IsSwitching() && player.Slips())
        player.TapAt(point);
}

void TapBook(Player& player, std::string_view bookId) {
    for (const UIBookController* card : player.All<UIBookController>()) {
        if (card->GetBook().id != bookId)
            continue;
        // The book's type tells which page holds its shelf, and that page has to be open before
        // the card can be scrolled to and tapped.
        const RewardType type = card->GetBook().type;
        OpenRewards(player, type == RewardType::Sticker ? "Stickers" : type == RewardType::Story ? "Stories" : "Audio");
        ScrollIntoView(player, card->Object());
        player.Tap(card->Object());
        return;
    }
    throw Failure(Format("no shelf has the book {0}", bookId));
}

void PickStickerPack(Player& player) {
    const std::vector<SceneObject*> packs = player.Object("UnpackSticker/Packs").Children();
    const size_t first = size_t(player.Dice().Range(0, int(packs.size())));
    // A double tap on the card may have picked one already.
    player.Wait(0.6f);
    // Starts at a random pack and wraps round: with 3 packs and first = 2 the order is 2, 0, 1. A
    // pack that cannot be tapped is passed over, and a slip goes on to tap another after one has
    // been hit.
    for (size_t i = 0; i < packs.size(); ++i)
        if (player.TryTap(*packs[(first + i) % packs.size()]) && !player.Slips())
            break;
    player.WaitToReach(player.Object("ToAlbum"));
}

void OpenSticker(Player& player, std::string_view stickerId) {
    const std::string scene = player.Service<RewardsData>().GetRewardById(stickerId).book->sceneName;
    // Read before the tap, which may itself change the status. A wrapped sticker goes through the
    // packs first; an unpacked one opens the album directly.
    const bool isWrapped = StatusOf(player, stickerId) < UserRewardStatus::Unpacked;
    TapReward(player, stickerId);
    if (isWrapped) {
        PickStickerPack(player);
        player.Tap("ToAlbum");
    }
    player.WaitForScene(scene);
}

void MonkeyAmongRewards(Player& player, float seconds) {
    OpenMenu(player, "Rewards");
    player.Monkey(
        seconds, [&] { return !player.IsIn("game-map"); },
        [&](const SceneObject& hit) {
            // Keeps the random taps off whatever leads to an album and off everything outside the
            // rewards page and the dialogs, so that the player stays on the map.
            return LeadsToAlbum(player, hit) ||
                   !(hit.IsWithin(player.Object("RewardsPage")) || hit.IsWithin(player.Object("Dialogs")));
        });
    // The taps may have left one dialog or several, so every closing button is tried on each check
    // until the blackout is gone.
    player.WaitUntil("the rewards to close", [&] {
        for (const char* button : {"UnpackSticker/Close", "CloseBook", "FlowHint/Ok"})
            player.TryTap(player.Object(button));
        return !player.Object("Dialogs/Blackout").Get<DialogsBlackout>().IsVisible();
    });
    player.Wait(1);
}

} // namespace Ruridid::Play
