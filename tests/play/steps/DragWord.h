#pragma once

#include "play/steps/Minigame.h"

namespace Ruridid::Play {

/// One move of a game of word cards: carries a card with the letter to the target, or one without it when the game
/// says to err. Does nothing while no card can be taken.
void DragWordCard(Player& player, Game& game, const SceneObject& target);

} // namespace Ruridid::Play
