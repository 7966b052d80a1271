/*
 * Supplies the letters of a run and words that contain them. A LettersContentList keeps its
 * current letters in _letters, which GetWords searches for: a lesson sets them once on
 * construction, while free play sets the next one at each GetLetters call, so there GetLetters has
 * to come before GetWords. GameLettersContent picks the list by run mode. ContentLetters stands
 * apart and draws letters alone.
 */
#include "data/queries/LettersContent.h"

#include "data/content/ContentUnitsLoader.h"

#include <set>

namespace Ruridid {

std::vector<Word*> LettersContentList::GetWords(int count) const {
    const auto collect = [this](bool atStart) {
        std::vector<Word*> words;
        for (Word* word : _content.GetUnits<Word>().GetUnits()) {
            for (const Letter* letter : _letters) {
                const size_t place = word->GetValue().find(letter->GetValue());
                // A word is added once for each letter it matches, so with several letters it can
                // be in the list more than once.
                if ((atStart ? place == 0 : place != std::string::npos) && Suits(*word))
                    words.push_back(word);
            }
        }
        return words;
    };

    std::vector<Word*> words = collect(true);
    // The wider search replaces the list rather than adding to it, since it finds the words that
    // start with a letter again. After the shuffle those have no precedence.
    if (std::ssize(words) < count)
        words = collect(false);
    if (words.empty() && count > 0) {
        std::string letters;
        for (const Letter* letter : _letters)
            letters += letter->GetValue();
        throw ContentError(Format("no word suits this game for the letters \"{0}\"", letters));
    }
    // Shuffled before cycling, so the whole list is used before anything repeats: 3 words with
    // count 5 give all three, then the first two again.
    Shuffle(words);
    return TakeCycling(words, count);
}

Promise<std::vector<Letter*>> LettersContentList::GetLettersAsync() {
    const std::vector<Letter*> letters = GetLetters();
    co_await ContentUnitsLoader(ImportContentRequirements::Audio, letters).Run();
    co_return letters;
}

Promise<std::vector<Word*>> LettersContentList::GetWordsAsync(int count) const {
    const std::vector<Word*> words = GetWords(count);
    co_await ContentUnitsLoader(kImageAndAudio, words).Run();
    co_return words;
}

bool LettersContentList::Suits(const Word& word) const {
    return HasFlags(word.GetContentRequirements(), requirements) &&
           (!worldLengthRange || worldLengthRange->IsInRange(Utf8::Length(word.GetValue())));
}

std::vector<Letter*> LettersFreeContentList::GetLetters() {
    std::vector<std::string> order = Content::GetLettersOrder();
    // The content position counts in the shortened order, so a change to the exceptions changes
    // which letter a position stands for.
    for (const std::string& exception : lettersExceptions)
        std::erase(order, Utf8::ToUpper(exception));

    ContentIndex& position = _args.GetContentIndex();
    // The span covers one string of the local `order`, which has to outlive this call. The letter
    // is read before the position moves on.
    _letters = _content.GetLettersByValues({&AtWrapped(order, position.GetIndex(), "the letters of free play"), 1});
    position.MoveIndex(1);
    return _letters;
}

bool LettersFreeContentList::Suits(const Word& word) const {
    const std::u32string letters = Utf8::Decode(word.GetValue());
    return LettersContentList::Suits(word) &&
           (!uniqueUnits || std::set(letters.begin(), letters.end()).size() == letters.size());
}

LettersTrainerContentList::LettersTrainerContentList(const Content& content, std::span<const std::string> letters)
    : LettersContentList(content) {
    _letters = content.GetLettersByValues(letters);
}

GameLettersContent::GameLettersContent(const Content& content, const RunMinigameArgs& arg) {
    if (arg.GetRunMode() == MinigameMode::Trainer)
        _contentList = std::make_unique<LettersTrainerContentList>(content, arg.GetLetters());
    else if (arg.GetRunMode() == MinigameMode::None || arg.GetRunMode() == MinigameMode::Minigame)
        _contentList = std::make_unique<LettersFreeContentList>(content, arg);
}

LettersContentList& GameLettersContent::GetContentList() {
    // The constructor leaves the list null for run modes it does not know, so the error comes on
    // first use and not on construction.
    if (!_contentList)
        throw EmptyReferenceError("this run mode has no list of letters");
    return *_contentList;
}

std::vector<Letter*> ContentLetters::GetContent(int count) {
    // Has to come before IsLesson, which would count None as free play and go on to a random draw.
    if (_args.GetRunMode() == MinigameMode::None)
        return {};
    if (IsLesson(_args.GetRunMode()))
        return _content.GetLettersByValues(_args.GetLetters());

    std::vector<std::string> values = ShuffleElements(Content::GetLettersOrder());
    values.resize(size_t(std::clamp(count, 0, int(values.size()))));
    // The draw above is random and does not depend on the position, which still moves by one for
    // each free-play call.
    _args.GetContentIndex().MoveIndex(1);
    return _content.GetLettersByValues(values);
}

Promise<std::vector<Letter*>> ContentLetters::LoadContentAsync(int count) {
    const std::vector<Letter*> letters = GetContent(count);
    // The voices load one after another, as each is awaited before the next begins.
    for (Letter* letter : letters)
        co_await LoadAudioAsync(*letter);
    co_return letters;
}

} // namespace Ruridid
