#pragma once

#include "play/steps/Minigame.h"

namespace Ruridid::Play {

/// One move of a drag-the-right-answer game: carries an answer to the target, a wrong one when the game says to err. A
/// clumsy player sometimes lets it go halfway. Does nothing until the whole board can be touched.
void DragAnswer(Player& player, Game& game, const SceneObject& target);

} // namespace Ruridid::Play
