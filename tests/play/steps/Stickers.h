#pragma once

#include "play/driver/Player.h"

namespace Ruridid {
class StickerController;
}

// Steps inside a sticker album, all by pointer alone. OpenSticker and TapBook of Rewards.h lead there.

namespace Ruridid::Play {

/// Swipes the album until the sticker is near the middle of the screen and at rest.
StickerController& SwipeToSticker(Player& player, std::string_view stickerId);
/// Opens the window if need be, and drags its sticker to its place; a clumsy player first closes the window, or drops
/// the sticker short. Saves pictures if `stage` is given. Returns the sticker's id, once the album is free again.
std::string PlaceNextSticker(Player& player, std::string_view stage = {});
/// Returns the ids in the order placed.
std::vector<std::string> PlaceWaitingStickers(Player& player);
/// Taps a placed sticker, hears its name, and closes the dialog.
void ReadSticker(Player& player, std::string_view stickerId, std::string_view stage = {});
/// Returns on the settled map.
void LeaveAlbum(Player& player);

} // namespace Ruridid::Play
