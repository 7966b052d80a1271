#pragma once

#include "play/driver/Player.h"

namespace Ruridid {
class ImageView;
class PuzzleView;
class SplineSlider;
} // namespace Ruridid

namespace Ruridid::Play {

/// The stroke whose thumb can be taken at this moment, or null.
SplineSlider* OfferedStroke(const Player& player);
/// Traces a stroke from where its thumb is to its end. A clumsy finger sways, and may first wander off or stop halfway.
void TraceStroke(Player& player, SplineSlider& stroke);

/// Waits until the jigsaw is scattered, then puts every loose piece in its place. A clumsy player may first drop a
/// piece on nothing or on another's place.
void SolveJigsaw(Player& player, PuzzleView& jigsaw);

/// Rubs to and fro until the picture is free.
void RubPicture(Player& player, ImageView& picture);

} // namespace Ruridid::Play
