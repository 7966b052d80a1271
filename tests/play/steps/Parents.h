#pragma once

#include "play/driver/Player.h"

// Steps through the parent's corner of the map, and past what its services put before the child.

namespace Ruridid::Play {

/// Stores the row of daily bonuses as untouched, or as used up so that none adds to a script's stars.
void AllowDailyBonus(bool allowed);
/// Today's window while the daily bonus is showing, else null.
const SceneObject* OfferedDailyBonus(const Player& player);
/// Stores that many stars as won in free play, or beyond that as bonuses, with all that they earn already shown.
void StoreStars(Player& player, int stars);
int Stars(const Player& player);

bool IsDialogShowing(const Player& player, std::string_view dialog);
/// Waits until the dialog has come to rest, and saves a picture of it if `stage` is given.
void WaitForDialog(Player& player, std::string_view dialog, std::string_view stage = {});
/// Waits for one of the map's shared messages, checks its title and presses its button.
void AnswerMessage(Player& player, const std::string& dialog, std::string_view title, const std::string& button = "Ok");
std::string TextOf(const Player& player, std::string_view path);
/// Taps, and if the player slips does so again before anything can have moved.
void TapEagerly(Player& player, std::string_view path);
/// Does `cause`, which must have the map loaded again, and returns when the new one is there.
void ExpectMapReload(Player& player, const std::function<void()>& cause);

/// `tab` is "Options", "Statistics" or "Help".
void OpenSettings(Player& player, const std::string& tab = "Options");
/// From the map, through the gate, to the feedback form.
void OpenFeedbackForm(Player& player);
/// Replaces what an input field holds.
void FillField(Player& player, std::string_view field, std::string_view text);

/// The addresses that the running app hands to the browser from now on.
class OpenedLinks : public Tracked {
public:
    OpenedLinks();

    std::vector<std::string> all;
};

} // namespace Ruridid::Play
