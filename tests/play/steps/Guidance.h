#pragma once

#include "data/user/UserProfile.h"
#include "play/driver/Player.h"

// Steps through what the map puts before a new child: the questionnaire, the tutorials and the parental gate.

namespace Ruridid::Play {

/// Stores a profile, with the tutorials done and the daily bonuses used up, without playing through them. The app must
/// be running, and the map be loaded afterwards.
void SkipIntroduction(Player& player, UserGender gender = UserGender::Female);
/// Stores such a profile, then starts the app as `ruridid` would and returns on the map.
void LaunchIntroduced(Player& player, UserGender gender = UserGender::Female);

/// Answers the questionnaire that is on screen, the full one or the short one: that gender, five or six years, and
/// letters as the only skill, from whichever question is showing. Returns when it has gone.
void AnswerQuestionnaire(Player& player, UserGender gender);
/// Whether one of the first-run questions is showing.
bool IsQuestionnaireShowing(const Player& player);

/// Whether a tutorial has darkened the map and waits for its tap.
bool IsTutorialWaiting(const Player& player);
/// Waits for the tutorial's next step, saves a picture of it if `stage` is given, and taps where its finger points.
/// A clumsy player first taps elsewhere, which must do nothing.
void FollowTutorialStep(Player& player, std::string_view stage = {});
/// Follows whatever tutorials come, until `done` holds or the map has been left.
void FollowTutorials(Player& player, const std::function<bool()>& done);

/// Waits for the gate and answers it; a clumsy player gets it wrong once.
void PassParentalGate(Player& player);

} // namespace Ruridid::Play
