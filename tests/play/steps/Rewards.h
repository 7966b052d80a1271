#pragma once

#include "data/user/ProgressRecords.h"
#include "play/driver/Player.h"

// Steps through the map's rewards. All but GrantStars act by pointer alone.

namespace Ruridid::Play {

/// Stores as many bonus stars as bring the child to that total, and starts the app again. Returns on the settled map,
/// with the rewards that they pay for earned.
void GrantStars(Player& player, int total);
/// The stars at which the reward unlocks.
int PriceOf(const Player& player, std::string_view rewardId);
UserRewardStatus StatusOf(const Player& player, std::string_view rewardId);

/// Opens "Stars", "Stickers", "Stories" or "Audio" of the rewards menu, and waits until the bar has caught up with the
/// stars.
void OpenRewards(Player& player, const std::string& page = "Stars");
/// Finds the reward's card on the strip and taps it.
void TapReward(Player& player, std::string_view rewardId);
/// Finds the book on its shelf and taps it. For an album this begins the switch to its scene.
void TapBook(Player& player, std::string_view bookId);

/// Picks a pack in the unpack dialog, and returns when the sticker is revealed and "ToAlbum" can be tapped.
void PickStickerPack(Player& player);
/// Taps an earned sticker, unpacks it if need be, and returns in its album.
void OpenSticker(Player& player, std::string_view stickerId);

/// Random input on the rewards menu that never leaves for an album. Whatever it has opened is closed afterwards.
void MonkeyAmongRewards(Player& player, float seconds);

} // namespace Ruridid::Play
