/*
 * Runs the two dialogs about stars; each method finishes only when the dialog it opened has.
 */
#include "map/wardrobe/WardrobeDialogs.h"

#include "data/user/UserProgress.h"
#include "engine/base/Format.h"
#include "engine/text/Text.h"
#include "map/tutorial/UIGameFlowHintDialog.h"
#include "shell/dialogs/OkCancelAudioDialog.h"

namespace Ruridid {

Promise<> WardrobeDialogsController::ShowStarsDialog(int) {
    co_await _starsDialog->ShowOrJoin({.flow = true, .timer = true});
}

Promise<> WardrobeStarsDialog::ShowDialog(int requiredStarsCount) {
    const int stars = _userProgress->GetUserData().GetStars(StarsType::Applied);
    // 12 applied stars against a price of 20 read "12 / 20". The text is not refreshed while the
    // dialog is open.
    _starsText->SetText(Format("{0} / {1}", stars, requiredStarsCount));
    co_await _dialog->ShowDialog();
}

} // namespace Ruridid
