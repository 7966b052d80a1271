/*
 * Animates a word on a Text through effects on its single characters, in step with its voices. A
 * subclass works out which character indices form the part and hands them to SetText, which must
 * happen before Present. Present then awaits the slide-in, the part, the whole word and, if asked,
 * the hiding. The tweens played here carry this component as their id, so one call can stop them
 * when the content changes, a presentation ends or the component is destroyed.
 */
#include "kit/text/TextHighlight.h"

#include "core/async/Timeline.h"
#include "engine/animation/Tween.h"
#include "engine/base/Errors.h"
#include "engine/base/Utf8.h"
#include "engine/text/Text.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {
namespace {

void AppendRun(std::vector<int>& indices, size_t first, size_t count) {
    for (size_t i = first; i < first + count; ++i)
        indices.push_back(int(i));
}

} // namespace

void TextHighlight::Validate() {
    GetText();
}

Text& TextHighlight::GetText() const {
    return Object().Get<Text>();
}

void TextHighlight::SetText(SpokenText word, SpokenText part, std::string text, std::vector<int> highlightIndices) {
    // Running tweens address characters by index, so they must stop before the text under them is
    // replaced.
    ReleaseTweens();
    _word = std::move(word);
    _part = std::move(part);
    _highlightIndices = std::move(highlightIndices);
    GetText().SetText(std::move(text));
    GetText().color = _defaultColor.WithAlpha(0);
}

template <class Field, class Value>
Tween TextHighlight::Change(int index, Field field, Value to, float seconds) {
    // The closures hold the Text by reference and look the effect up by index on each access. The
    // tween must therefore not outlive the Text, and the index must stay valid for the text on
    // show.
    Text& text = GetText();
    return Tween::Value(
        text, [&text, index, field] { return std::invoke(field, text.Effect(index)); },
        [&text, index, field](Value value) { std::invoke(field, text.Effect(index)) = value; }, to, seconds);
}

void TextHighlight::Play(const Tween& tween) {
    tween.SetUnscaled(_unscaledTime).SetId(*this);
}

void TextHighlight::ReleaseTweens() {
    Tween::KillAll(*this);
}

Promise<> TextHighlight::Wait(float seconds) {
    return Timeline::Delay(seconds, _unscaledTime);
}

Promise<> TextHighlight::Present(bool autoHide) {
    if (!_word)
        throw InvalidOperationError(Describe() + " has no word to present");
    co_await Show();
    co_await Wait(_showDelay);
    // The word may have come while the game's task was said, and it lets the task finish.
    co_await _tovuAudio->LetVoiceFinish();
    if (HasHighlightChars()) {
        const auto& clip = _part.voice;
        _tovuAudio->PlayVoice(clip);
        // These bounces start together and rise and fall in twice the duration. With the default
        // 0.3 and a delay of 0.5 the wait is 1.1 seconds, or the clip's length if that is longer.
        for (const int index : _highlightIndices)
            Bounce(index, _highlightDuration);
        // A long name, such as the soft sign's, is let finish before the word is said.
        co_await Wait(std::max(2 * _highlightDuration + _highlightDelay, clip ? clip->Seconds() : 0));
    }
    co_await BounceWord();
    co_await Wait(_hideDelay);
    if (autoHide)
        co_await HideAsync();
    ReleaseTweens();
}

Promise<> TextHighlight::Show() {
    Text& text = GetText();
    // The text as a whole becomes opaque here, so from now on the alpha of each character's effect
    // hides it until its turn.
    text.color = _defaultColor.WithAlpha(1);
    for (int i = 0; i < text.CharacterCount(); ++i) {
        // The binary search needs the indices in ascending order, which both subclasses produce by
        // scanning from left to right.
        const Color color = std::ranges::binary_search(_highlightIndices, i) ? _highlightColor : _defaultColor;
        text.Effect(i) = {.color = color.WithAlpha(1), .alpha = 0, .offset = {_highlightJump * text.size, 0}};
    }
    // Starts are staggered and not awaited to their end, so neighbours overlap: at the defaults a
    // character takes 0.3 seconds and the next starts after 0.05.
    for (int i = 0; i < GetText().CharacterCount(); ++i) {
        Play(Change(i, &CharacterEffect::alpha, 1.f, _highlightDuration));
        Play(Change(i, &CharacterEffect::offset, Vec2(), _highlightDuration));
        co_await Wait(_showCharDelay);
    }
}

Promise<> TextHighlight::BounceWord() {
    // An effect's colour is optional, but the tween needs a reference to read and write, so an
    // absent one is created first. The explicit return type keeps the lambda from returning a
    // copy.
    const auto color = [](CharacterEffect& effect) -> Color& {
        return effect.color ? *effect.color : effect.color.emplace();
    };
    _tovuAudio->PlayVoice(_word->voice);
    for (int i = 0; i < GetText().CharacterCount(); ++i) {
        if (!HasHighlightChars())
            Play(Change(i, color, _mistakeColor, _highlightAllDuration));
        Bounce(i, _highlightAllDuration);
        co_await Wait(_highlightCharDelay);
    }
    // Gives the last character time to rise and fall before the caller goes on.
    co_await Wait(2 * _highlightAllDuration);
}

// Scale and offset move together, first out and then back, so the whole bounce lasts twice the
// given seconds.
void TextHighlight::Bounce(int index, float seconds) {
    Play(Tween::Sequence()
             .Append(Change(index, &CharacterEffect::scale, Vec2(_highlightScale), seconds))
             .Join(Change(index, &CharacterEffect::offset, Vec2(0, _highlightJump * GetText().size), seconds))
             .Append(Change(index, &CharacterEffect::scale, Vec2(1), seconds))
             .Join(Change(index, &CharacterEffect::offset, Vec2(), seconds).SetEase(Ease::OutCubic)));
}

Promise<> TextHighlight::HideAsync() {
    for (int i = 0; i < GetText().CharacterCount(); ++i) {
        Play(Change(i, &CharacterEffect::alpha, 0.f, _highlightDuration));
        co_await Wait(_showCharDelay);
    }
    // This pause has to outlast the last character's fade, or the release below would cut it
    // short; the defaults are 0.5 and 0.3 seconds.
    co_await Wait(_disposeDelay);
    ReleaseTweens();
}

void TextCharacterHighlight::SetContentUnits(SpokenText word, SpokenText subunit) {
    // Decoding makes the positions count characters instead of bytes; a Cyrillic letter takes two
    // bytes in UTF-8.
    const std::u32string whole = Utf8::Decode(word.text), part = Utf8::Decode(subunit.text);
    std::vector<int> indices;
    // An empty part would match everywhere without moving the search forward, so the loop would
    // never end. Stepping by the part's length avoids overlaps: "aa" in "aaa" marks only 0 and 1.
    if (!part.empty())
        for (size_t at = whole.find(part); at != whole.npos; at = whole.find(part, at + part.size()))
            AppendRun(indices, at, part.size());
    std::string text = word.text;
    SetText(std::move(word), std::move(subunit), std::move(text), std::move(indices));
}

void TextSyllableHighlight::SetContentUnits(const std::vector<std::string>& syllablesOfWord,
                                            std::shared_ptr<AudioClip> wordVoice, SpokenText syllable) {
    std::string text;
    std::vector<int> indices;
    for (const std::string& each : syllablesOfWord) {
        if (!text.empty())
            text += "-";
        // The length is taken after the hyphen and before the syllable is added, so it is the
        // syllable's first index. For "ma-ma" and the syllable "ma" the indices are 0, 1, 3 and 4.
        if (each == syllable.text)
            AppendRun(indices, Utf8::Length(text), Utf8::Length(each));
        text += each;
    }
    SpokenText word{text, std::move(wordVoice)};
    SetText(std::move(word), std::move(syllable), std::move(text), std::move(indices));
}

} // namespace Ruridid
