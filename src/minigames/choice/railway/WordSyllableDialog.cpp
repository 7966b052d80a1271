/*
 * Presents the word from the answer in a dialog and plays its syllables with the text highlighted.
 * Opening the dialog and pressing the speaker button start the same presentation promise, which
 * OnHide has to cancel if the dialog closes too early. The controller keeps time stopped around
 * the whole visit.
 */
#include "minigames/choice/railway/WordSyllableDialog.h"

#include "core/async/PromiseExtension.h"
#include "data/content/ContentUnit.h"
#include "engine/scene/App.h"
#include "engine/ui/Image.h"
#include "kit/text/TextHighlight.h"
#include "minigames/framework/speaker/TaskSpeaker.h"
#include "minigames/framework/units/SpokenUnits.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Minigames::Railway {

TextSyllableHighlight& WordSyllableDialog::GetTextHighlight() const {
    return *_textCharacterHighlight;
}

void WordSyllableDialog::OnShow() {
    _picture->image = Args().word->GetSprite();
    const Word& word = *Args().word;
    _textCharacterHighlight->SetContentUnits(SyllableValues(word), word.GetAudioClip(), Spoken(*Args().syllable));
    // The handlers are bound on each showing and unbound in OnHide. Without that pairing, a dialog
    // shown again would answer one click several times.
    _closeButton->click += Bind(this, &WordSyllableDialog::CloseOnClickHandler);
    _taskSpeakerButton->click += Bind(this, &WordSyllableDialog::SpeakerOnClickHandler);
    RunPromise(Object(), Bind(this, &WordSyllableDialog::PlayWordPresentation));
    _taskSpeaker->SetVisible(true);
}

void WordSyllableDialog::OnHide() {
    _closeButton->click -= Bind(this, &WordSyllableDialog::CloseOnClickHandler);
    _taskSpeakerButton->click -= Bind(this, &WordSyllableDialog::SpeakerOnClickHandler);
    _taskSpeaker->SetVisible(false);
    if (!_taskSpeaker->IsRunning())
        return;
    // Closed in the middle of the word, the dialog says no more of it over the game.
    CancelPromise(Object(), Bind(this, &WordSyllableDialog::PlayWordPresentation));
    const IContentUnit* said[] = {Args().syllable, Args().word};
    // Both the syllable and the word are stopped, because the presentation was given the sounds of
    // both.
    for (const IContentUnit* unit : said)
        _tovuAudio->Stop({unit->GetAudioClip(), AudioGroup::Voice});
    // The cancelled presentation does not reach its own last lines, so the speaker and the button
    // are put back here.
    _taskSpeaker->SetTalk(false);
    _taskSpeakerButton->SetInteractable(true);
}

void WordSyllableDialog::SpeakerOnClickHandler() {
    RunPromise(Object(), Bind(this, &WordSyllableDialog::PlayWordPresentation));
}

Promise<> WordSyllableDialog::PlayWordPresentation() {
    // The button stays off until the presentation ends, so that a second press cannot start
    // another over it.
    _taskSpeakerButton->SetInteractable(false);
    _taskSpeaker->SetTalk(true);
    co_await _textCharacterHighlight->Present(false);
    _taskSpeaker->SetTalk(false);
    _taskSpeakerButton->SetInteractable(true);
}

Promise<> WordSyllableDialogController::ShowDialog(RoundAnswerPtr roundAnswer, Syllable* taskSyllable) {
    // The stop lives in the coroutine's frame, so it lasts across the wait until the dialog has
    // closed.
    const TimeStop stop = Time::Stop();
    co_await _dialog->ShowDialog({&dynamic_cast<Word&>(*roundAnswer->GetUnit()), taskSyllable});
}

} // namespace Ruridid::Minigames::Railway
