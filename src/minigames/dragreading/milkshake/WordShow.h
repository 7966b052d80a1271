#pragma once

#include "minigames/framework/rounds/RoundAnswers.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace Ruridid {
class AudioConfig;
class Image;
class TextCharacterHighlight;
class TovuAudio;
} // namespace Ruridid

namespace Ruridid::Minigames::Milkshake {

struct WordShowArgs {
    IContentUnit* word = nullptr;
    IContentUnit* letter = nullptr;
};

/// Shows a word's picture, and spells the word with its letter marked. It works while time stands still.
class WordShowDialog : public DialogBehaviour<DialogResult, WordShowArgs> {
public:
    TextCharacterHighlight& TextHighlight() const { return *_textCharacterHighlight; }
    void Close() { Complete(DialogResult::Ok); }

private:
    void OnShow() override;

    Ref<Image> _picture;
    Ref<TextCharacterHighlight> _textCharacterHighlight;

    BOOST_DESCRIBE_CLASS(WordShowDialog, (DialogBase), (), (), (_picture, _textCharacterHighlight))
};

/// Shows each dropped word in the dialog while the game stands still, then says whether it was right. One show at a
/// time: while it lasts, no other word is shown.
class WordShowController : public Component {
public:
    Promise<> ShowDialog(RoundAnswerPtr roundAnswer, IContentUnit* taskLetter);
    bool IsShowing() const { return _showing; }
    void Success();
    void Mistake();

private:
    Ref<WordShowDialog> _wordShowDialog;
    Ref<AudioConfig> _success, _mistake;
    Inject<TovuAudio> _tovuAudio;
    bool _showing = false;

    BOOST_DESCRIBE_CLASS(WordShowController, (Component), (Success, Mistake), (),
                         (_wordShowDialog, _success, _mistake, _tovuAudio))
};

} // namespace Ruridid::Minigames::Milkshake
