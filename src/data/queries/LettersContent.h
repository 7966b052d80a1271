#pragma once

#include "core/async/Promise.h"
#include "core/util/Range.h"
#include "data/queries/GameContent.h"

namespace Ruridid {

/// Picks the letters of a letter game's run, and words to go with them.
class LettersContentList {
public:
    virtual ~LettersContentList() = default;

    virtual std::vector<Letter*> GetLetters() = 0;
    /// `count` random words that begin with one of the letters last picked or, when too few do, contain one. They
    /// repeat when there are too few; with none at all it throws ContentError.
    std::vector<Word*> GetWords(int count) const;

    /// GetLetters, with the letters' voices loaded.
    Promise<std::vector<Letter*>> GetLettersAsync();
    /// GetWords, with the words' pictures and voices loaded.
    Promise<std::vector<Word*>> GetWordsAsync(int count) const;

    /// The media that a word must have.
    ImportContentRequirements requirements = kImageAndAudio;
    /// Whether free play takes only words without a repeated letter.
    bool uniqueUnits = false;
    /// The lengths that a word may have.
    std::optional<RangeInteger> worldLengthRange;
    /// The letters that free play never picks.
    std::vector<std::string> lettersExceptions;

protected:
    explicit LettersContentList(const Content& content) : _content(content) {}

    virtual bool Suits(const Word& word) const;

    const Content& _content;
    std::vector<Letter*> _letters;
};

/// Takes one letter for each run, walking the teaching order again and again.
class LettersFreeContentList : public LettersContentList {
public:
    LettersFreeContentList(const Content& content, RunMinigameArgs arg)
        : LettersContentList(content), _args(std::move(arg)) {}

    std::vector<Letter*> GetLetters() override;

private:
    bool Suits(const Word& word) const override;

    RunMinigameArgs _args;
};

/// Takes the lesson's letters.
class LettersTrainerContentList : public LettersContentList {
public:
    LettersTrainerContentList(const Content& content, std::span<const std::string> letters);

    std::vector<Letter*> GetLetters() override { return _letters; }
};

/// The game content of a game about a letter and a word with it.
class GameLettersContent {
public:
    using Factory = GameContentFactory<GameLettersContent>;

    GameLettersContent(const Content& content, const RunMinigameArgs& arg);

    /// Throws when the run's mode was not one that has a list.
    LettersContentList& GetContentList();

private:
    std::unique_ptr<LettersContentList> _contentList;
};

/// The game content of a game that needs only letters.
class ContentLetters {
public:
    using Factory = GameContentFactory<ContentLetters>;

    ContentLetters(const Content& content, RunMinigameArgs arg) : _content(content), _args(std::move(arg)) {}

    /// In free play `count` different letters at random, moving the content position by one. In a lesson its letters,
    /// however many. None for the mode None.
    std::vector<Letter*> GetContent(int count);
    /// The same, with their voices loaded.
    Promise<std::vector<Letter*>> LoadContentAsync(int count);

private:
    const Content& _content;
    RunMinigameArgs _args;
};

} // namespace Ruridid
