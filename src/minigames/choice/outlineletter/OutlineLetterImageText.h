#pragma once

#include "engine/base/Format.h"
#include "minigames/choice/outlineletter/LetterBuilder.h"

namespace Ruridid {
class Text;
}

// An older caption for the picture round. The game now uses the kit's ImageText.

namespace Ruridid::Minigames::OutlineLetter {

/// How the caption looks in one colour scheme.
class ImageTextBuilderArgs : public Config {
public:
    Ref<BackgroundType> GetBackgroundType() const { return _backgroundType; }
    Color GetColor() const { return _color; }
    Color OutlineColor() const { return _outlineColor; }
    Color AccentOutlineColor() const { return _accentOutlineColor; }

private:
    Ref<BackgroundType> _backgroundType;
    Color _color, _outlineColor, _accentOutlineColor;

    BOOST_DESCRIBE_CLASS(ImageTextBuilderArgs, (Config), (), (),
                         (_backgroundType, _color, _outlineColor, _accentOutlineColor))
};

/// Prepares a word's format, in which one character is accented. It shows nothing.
class OutlineLetterImageText : public Component {
public:
    /// The accent's placeholders are left unfilled.
    void SetText(std::string_view text, std::string character) {
        _accentCharacter = std::move(character);
        _textValueFormat = ReplaceAll(text, _accentCharacter, _accentCharacterFormat);
    }
    void FormatText() {}
    const std::string& TextValueFormat() const { return _textValueFormat; }

private:
    Ref<Text> _text;
    float _accentCharacterSize = 100;
    std::string _accentCharacterFormat = "<color=#FF7200><size={1}%>{0}</size></color>";
    std::string _textValueFormat, _accentCharacter;

    BOOST_DESCRIBE_CLASS(OutlineLetterImageText, (Component), (), (),
                         (_text, _accentCharacterSize, _accentCharacterFormat))
};

} // namespace Ruridid::Minigames::OutlineLetter
