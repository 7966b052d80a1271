#pragma once

#include "play/steps/Minigame.h"

namespace Ruridid::Play {

/// One move in a colouring game: a tap on an area of the chosen colour, or of another one when the game should err.
/// A clumsy player also picks another colour on the tray now and then.
void ColoringMove(Player& player, Game& game);

/// The same in a colouring game of pictures made of parts: a tap on a part of the chosen colour, or of another one.
void ColoringPartsMove(Player& player, Game& game);

} // namespace Ruridid::Play
