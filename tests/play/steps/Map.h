#pragma once

#include "play/driver/Player.h"
#include "shell/RunArgs.h"

// Steps on the map, for any script that goes through it. All of them act by pointer alone.

namespace Ruridid::Play {

/// Starts the app with the data of a child who has answered the questionnaire and seen the tutorials, and goes
/// through the start scene to the map.
void LaunchToMap(Player& player, std::chrono::seconds later = {});
/// Until the map is there and has nothing more to show after an arrival. Its dialogs are dismissed, and a daily
/// bonus is taken.
void SettleOnMap(Player& player);
bool IsMapSettled(const Player& player);
/// Presses the mildest button of the dialog on top, if there is one.
bool DismissDialog(Player& player);

/// What the menu shows, such as "Games/Trainer/Selected".
std::string MenuPath(const Player& player);
/// Taps its way to "Games/Minigames", "Games/Trainer/Selected", "Games/Trainer/All" or "Rewards".
void OpenMenu(Player& player, std::string_view path);
/// Swipes the menu that holds the object until that is well within the screen.
void ScrollIntoView(Player& player, const SceneObject& object);
/// Opens the panel of the lesson with that id, or with such a game, through the list of lessons if need be.
void OpenLesson(Player& player, std::string_view lessonOrGameId);

// These find a game on the map, start it and play it with its own script. They return when the map is back, before it
// has shown the stars: follow with SettleOnMap, or watch.
MinigameCompleteQuality PlayLessonGame(Player& player, const std::string& gameId);
MinigameCompleteQuality PlayFreeGame(Player& player, const std::string& gameId);
/// The stars that a game has earned, in lessons and in free play.
int StarsOf(const Player& player, const std::string& gameId);
/// The game that the course has come to.
std::string NextLessonGame(const Player& player);

} // namespace Ruridid::Play
