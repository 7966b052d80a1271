#pragma once

#include "play/driver/Player.h"

// Steps across the whole app, all by pointer alone.

namespace Ruridid::Play {

/// From wherever the app is, and through whatever it puts in the way, to the map with nothing more to show. Games are
/// left, and tutorials are followed.
void FindWayToMap(Player& player);
/// Starts the app as `ruridid` would, and finds the way to the map.
void Restart(Player& player, std::chrono::seconds later = {});

bool IsCourseComplete(const Player& player);
/// Plays the game that the course has come to, first coming back day after day until its lesson opens.
void PlayNextLessonGame(Player& player);
/// Opens every reward that is earned and not yet opened: places its sticker, plays its chapter to the end, or hears
/// the start of its audio tale.
void OpenEarnedRewards(Player& player);
/// Opens each chapter of every tale again from its book on the stories shelf, and plays it to the end.
void PlayEveryChapterFromItsBook(Player& player);

} // namespace Ruridid::Play
