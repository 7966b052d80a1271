/*
 * Shows one answered word while time is stopped: the dialog opens with its picture, the spelling
 * is awaited, the right or wrong sound starts, and the dialog closes. The controller drives the
 * order; the dialog only fills itself from its arguments.
 */
#include "minigames/dragreading/milkshake/WordShow.h"

#include "data/content/ContentUnit.h"
#include "engine/scene/App.h"
#include "engine/ui/Image.h"
#include "kit/text/TextHighlight.h"
#include "minigames/framework/units/SpokenUnits.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Minigames::Milkshake {

void WordShowDialog::OnShow() {
    _picture->image = Args().word->GetSprite();
    _textCharacterHighlight->SetContentUnits(Spoken(*Args().word), Spoken(*Args().letter));
}

Promise<> WordShowController::ShowDialog(RoundAnswerPtr roundAnswer, IContentUnit* taskLetter) {
    _showing = true;
    // Counted, so that the leave dialog opened meanwhile keeps time still after this one has closed.
    const TimeStop stop = Time::Stop();
    // Not awaited, because the dialog completes through the Close further down, which would then
    // never be reached.
    _wordShowDialog->ShowDialog({roundAnswer->GetUnit(), taskLetter}).Forget();
    co_await _wordShowDialog->TextHighlight().Present(false);
    if (roundAnswer->IsCorrect())
        Success();
    else
        Mistake();
    _wordShowDialog->Close();
    _showing = false;
}

void WordShowController::Success() {
    _tovuAudio->Play(_success);
}

void WordShowController::Mistake() {
    _tovuAudio->Play(_mistake);
}

} // namespace Ruridid::Minigames::Milkshake
