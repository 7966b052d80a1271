#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Ruridid {

class AudioClip;
class Text;
class TovuAudio;
class Tween;

/// A word or a part of one as a highlight presents it: its letters, and the voice that says them (none says nothing).
struct SpokenText {
    std::string text;
    std::shared_ptr<AudioClip> voice;
};

/// Presents a word on the Text of its object: the characters slide in, a part of the word bounces while it is spoken,
/// then the whole word does. A word that lacks the part turns the colour of a mistake. One presentation at a time.
class TextHighlight : public Component {
public:
    /// The word must have been set. Without `autoHide` the word stays on show.
    Promise<> Present(bool autoHide);
    Promise<> HideAsync();

    bool HasHighlightChars() const { return !_highlightIndices.empty(); }
    const std::vector<int>& HighlightIndices() const { return _highlightIndices; }

protected:
    /// Shows `text` for the word, invisible for now, and marks the characters at `highlightIndices` as the part.
    void SetText(SpokenText word, SpokenText part, std::string text, std::vector<int> highlightIndices);

private:
    void Validate() override;
    void OnDestroy() override { ReleaseTweens(); }

    Text& GetText() const;
    Promise<> Show();
    Promise<> BounceWord();
    Promise<> Wait(float seconds);
    void Bounce(int index, float seconds);
    /// Tweens one field of a character's CharacterEffect.
    template <class Field, class Value>
    Tween Change(int index, Field field, Value to, float seconds);
    void Play(const Tween& tween);
    void ReleaseTweens();

    Color _defaultColor, _highlightColor = Color::FromRgb(0xFFEB04), _mistakeColor = Color::FromRgb(0xFF0000);
    float _highlightScale = 1.2f;
    /// In ems of the text.
    float _highlightJump = 0.5f;
    float _highlightCharDelay = 0.1f, _showCharDelay = 0.05f;
    float _highlightDuration = 0.3f, _highlightAllDuration = 0.2f;
    float _disposeDelay = 0.5f, _highlightDelay = 0.5f, _showDelay = 0.3f, _hideDelay = 0.5f;
    bool _unscaledTime = false;
    Inject<TovuAudio> _tovuAudio;

    std::optional<SpokenText> _word;
    SpokenText _part;
    std::vector<int> _highlightIndices;

    BOOST_DESCRIBE_CLASS(TextHighlight, (Component), (), (),
                         (_defaultColor, _highlightColor, _mistakeColor, _highlightScale, _highlightJump,
                          _highlightCharDelay, _showCharDelay, _highlightDuration, _highlightAllDuration, _disposeDelay,
                          _highlightDelay, _showDelay, _hideDelay, _unscaledTime, _tovuAudio))
};

/// Highlights every occurrence of a letter or a group of letters, from the left and without overlaps.
class TextCharacterHighlight : public TextHighlight {
public:
    void SetContentUnits(SpokenText word, SpokenText subunit);

    BOOST_DESCRIBE_CLASS(TextCharacterHighlight, (TextHighlight), (), (), ())
};

/// Shows a word with hyphens between its syllables, and highlights those that equal one syllable.
class TextSyllableHighlight : public TextHighlight {
public:
    /// Shows the word by `syllablesOfWord`, said by `wordVoice`.
    void SetContentUnits(const std::vector<std::string>& syllablesOfWord, std::shared_ptr<AudioClip> wordVoice,
                         SpokenText syllable);

    BOOST_DESCRIBE_CLASS(TextSyllableHighlight, (TextHighlight), (), (), ())
};

} // namespace Ruridid
