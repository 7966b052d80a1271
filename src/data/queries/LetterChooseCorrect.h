#pragma once

#include "core/async/Promise.h"
#include "data/queries/DatabaseFilters.h"
#include "data/queries/GameContent.h"

namespace Ruridid {

struct ModeInfo;

/// A letter, units that contain it, and units that contain neither it nor its vowel pair.
struct ChooseCorrectLetterContent {
    Letter* letter = nullptr;
    std::vector<IContentLettersUnit*> correctUnits;
    std::vector<IContentLettersUnit*> incorrectUnits;
};

/// Draws the answers for a game of finding the units that contain a letter.
class ContentLetterChooseCorrect {
public:
    using ValuesFilter = std::shared_ptr<const ContentValuesFilter>;

    /// The free-play or the lesson source, as the run's mode says.
    static std::unique_ptr<ContentLetterChooseCorrect> Create(const Content& content, const RunMinigameArgs& args);
    static ChooseCorrectLetterContent CreateResult(const Content& content, MinigameContentMode contentMode,
                                                   std::string_view letterValue,
                                                   std::span<const std::string> correctValues,
                                                   std::span<const std::string> incorrectValues);

    ContentLetterChooseCorrect(const Content& content, RunMinigameArgs args)
        : _content(content), _args(std::move(args)) {}
    virtual ~ContentLetterChooseCorrect() = default;

    /// Draws the answers and moves the run's content position. Loads nothing.
    virtual ChooseCorrectLetterContent DequeueContent(int correctCount, int incorrectCount) = 0;
    /// The same, with the answers' pictures and voices and the letter's sounds loaded. Fails when there is no right
    /// answer.
    Promise<ChooseCorrectLetterContent> DequeueContentAsync(int correctCount, int incorrectCount);

protected:
    const Content& _content;
    RunMinigameArgs _args;
};

/// Takes the letter and level at the content position, and random answers from the letters and levels reached so far:
/// fewer than asked when there are fewer.
class ContentLetterFreeModeChooseCorrect : public ContentLetterChooseCorrect {
public:
    using ContentLetterChooseCorrect::ContentLetterChooseCorrect;

    static DataBaseComplexFilter CreateCorrectValuesFilter(const ModeInfo& modeInfo, ValuesFilter contentFilter = {});
    static DataBaseComplexFilter CreateIncorrectValuesFilter(const ModeInfo& modeInfo, ValuesFilter contentFilter = {});

    ChooseCorrectLetterContent DequeueContent(int correctCount, int incorrectCount) override;
};

/// Takes the lesson's first letter and its right answers in order, repeating them when there are too few. It gives all
/// the wrong answers taught so far, however many were asked for.
class ContentLetterTrainerModeChooseCorrect : public ContentLetterChooseCorrect {
public:
    using ContentLetterChooseCorrect::ContentLetterChooseCorrect;

    static DataBaseComplexFilter CreateCorrectValuesFilter(const std::string& letter, ValuesFilter contentFilter = {});
    static DataBaseComplexFilter CreateIncorrectValuesFilter(const std::vector<std::string>& lettersOrder,
                                                             const std::string& letter,
                                                             ValuesFilter contentFilter = {});
    /// `count` values from `index` on, filled up at random from those before it.
    static std::vector<std::string> GetCorrectValues(const std::vector<std::string>& source, int index, int count);

    ChooseCorrectLetterContent DequeueContent(int correctCount, int incorrectCount) override;
};

/// The game content of a game of finding the units that contain a letter.
class GameContentLetterChooseCorrect {
public:
    using Factory = GameContentFactory<GameContentLetterChooseCorrect>;

    GameContentLetterChooseCorrect(const Content& content, const RunMinigameArgs& runMinigameArgs)
        : _content(ContentLetterChooseCorrect::Create(content, runMinigameArgs)) {}

    Promise<ChooseCorrectLetterContent> DequeueContentAsync(int correctCount, int incorrectCount) {
        return _content->DequeueContentAsync(correctCount, incorrectCount);
    }

private:
    std::unique_ptr<ContentLetterChooseCorrect> _content;
};

} // namespace Ruridid
