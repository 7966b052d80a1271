#pragma once

#include "minigames/framework/rounds/RoundAnswers.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace Ruridid {
class Image;
class Syllable;
class TaskSpeaker;
class TextSyllableHighlight;
class TovuAudio;
class Word;
} // namespace Ruridid

namespace Ruridid::Minigames::Railway {

struct WordSyllableArgs {
    Word* word = nullptr;
    Syllable* syllable = nullptr;
};

/// Shows a word's picture, and spells the word out with one syllable highlighted. It works while time stands still.
class WordSyllableDialog : public DialogBehaviour<DialogResult, WordSyllableArgs> {
public:
    TextSyllableHighlight& GetTextHighlight() const;

private:
    void OnShow() override;
    void OnHide() override;
    void CloseOnClickHandler() { Complete(DialogResult::None); }
    void SpeakerOnClickHandler();
    Promise<> PlayWordPresentation();

    Ref<Image> _picture;
    Ref<TextSyllableHighlight> _textCharacterHighlight;
    Ref<Button> _closeButton, _taskSpeakerButton;
    Ref<TaskSpeaker> _taskSpeaker;
    Inject<TovuAudio> _tovuAudio;

    BOOST_DESCRIBE_CLASS(WordSyllableDialog, (DialogBase), (), (),
                         (_picture, _textCharacterHighlight, _closeButton, _taskSpeakerButton, _taskSpeaker,
                          _tovuAudio))
};

/// Holds the game still while the word dialog is open.
class WordSyllableDialogController : public Component {
public:
    Promise<> ShowDialog(RoundAnswerPtr roundAnswer, Syllable* taskSyllable);

private:
    Ref<WordSyllableDialog> _dialog;

    BOOST_DESCRIBE_CLASS(WordSyllableDialogController, (Component), (), (), (_dialog))
};

} // namespace Ruridid::Minigames::Railway
