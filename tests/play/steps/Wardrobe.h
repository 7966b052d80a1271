#pragma once

#include "data/hero/HeroSkins.h"
#include "map/wardrobe/WardrobeMenu.h"
#include "play/driver/Player.h"

/// Steps in the wardrobe, all by pointer alone. Costumes go by their ids.
namespace Ruridid::Play::Wardrobe {

HeroSkins& Skins(const Player& player);
WardrobeSlot& Slot(const Player& player, const std::string& id);
bool IsExplaining(const Player& player);

/// From the map.
void Enter(Player& player);
void Leave(Player& player);
/// Until the row stands still and takes taps. A dialog in the way is closed.
void Settle(Player& player);
void TurnTo(Player& player, const std::string& id, std::string_view arrow = "RightArrow");
void TapSlot(Player& player, const std::string& id);
void Wear(Player& player, const std::string& id);
/// Does what the tutorial asks, from whichever step it is at.
void FollowTutorial(Player& player, const std::string& gift);

} // namespace Ruridid::Play::Wardrobe
