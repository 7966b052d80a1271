/*
 * Passes the write presenter's events on as its own, so listeners need only the controller, and
 * runs a letter from show to finish.
 */
#include "minigames/choice/outlineletter/LetterController.h"

namespace Ruridid::Minigames::OutlineLetter {

void LetterController::OnCreate() {
    // The other methods use _presenter unchecked, so they need this to have run.
    _presenter = Object().Get<WriteTargetView>().GetPresenter();
    _presenter->startPart += Bind(this, [this](TovuSpline& spline) { startPart(spline); });
    _presenter->updateSlider += Bind(this, [this] { updateSlider(); });
    _presenter->completePart += Bind(this, [this](bool isLast) { completePart(isLast); });
}

Promise<> LetterController::Learn() {
    co_await Show();
    co_await RunScenarioByParts();
    co_await Finish();
}

} // namespace Ruridid::Minigames::OutlineLetter
