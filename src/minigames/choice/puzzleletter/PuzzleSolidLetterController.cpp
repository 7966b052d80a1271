/*
 * Makes a whole letter respond to drops once Run is called, and reports when it is in place.
 */
#include "minigames/choice/puzzleletter/PuzzleSolidLetterController.h"

namespace Ruridid::Minigames::PuzzleLetter {

// Call once per letter, since each call adds the three handlers again.
void PuzzleSolidLetterController::Run() {
    auto& receivers = Object().Get<DragDropReceivers>();
    receivers.checkReceiverCallback += Bind(this, &PuzzleSolidLetterController::CheckReceiverCallback);
    receivers.applyReceiver += Bind(this, &PuzzleSolidLetterController::ReceiversOnApplyReceiver);
    receivers.cancelReceiver += Bind(this, &PuzzleSolidLetterController::ReceiversOnCancelReceiver);
    _animator->SetVisible(true);
}

void PuzzleSolidLetterController::ReceiversOnApplyReceiver(const DragDropReceiverEventArgs&) {
    // Set before onComplete, so that listeners already find the letter complete.
    _isComplete = true;
    _animator->SetComplete(true);
    onComplete();
}

} // namespace Ruridid::Minigames::PuzzleLetter
