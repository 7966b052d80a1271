/*
 * Builds the game's rounds from the words of one database. Syllables are gathered from those
 * words, one is taken for each round, and the words are split by it into right and wrong answers.
 * One loader collects the units of all the rounds and runs once, before the rounds are returned.
 */
#include "minigames/choice/railway/SyllablesAnswersContent.h"

#include "core/util/Collections.h"
#include "data/content/ContentUnitsLoader.h"
#include "engine/base/Utf8.h"

namespace Ruridid::Minigames::Railway {

namespace {

using Words = std::vector<Word*>;

template <class List>
List TakeRandom(List list, int count) {
    // The list is a copy, so the caller's order stays. The count is clamped: asking for 8 out of 5
    // gives all 5, and a negative count gives none.
    Shuffle(list);
    list.resize(size_t(std::clamp(count, 0, int(list.size()))));
    return list;
}

std::vector<std::string> QueryValues(const DifficultyDatabase& dataBase) {
    const DifficultyDatabase sorted = dataBase.SortedByDifficulty();
    std::vector<std::string> values;
    for (const DifficultyData& row : sorted.GetDifficultyData())
        values.insert(values.end(), row.units.begin(), row.units.end());
    return values;
}

Words GetCorrectWords(Words allWords, const Syllable& taskSyllable) {
    std::erase_if(allWords, [&](const Word* word) {
        // Whole syllables are compared here, not stretches of letters, so a word matches only
        // where its own division contains the syllable.
        return std::ranges::count(word->GetSyllables(), taskSyllable.GetValue(), &Syllable::GetValue) == 0;
    });
    return allWords;
}

/// A word in which the syllable's letters merely occur would be an unfair wrong answer, so it is left out too.
Words GetIncorrectWords(Words allWords, const Words& correctWords, const Syllable& taskSyllable, int count) {
    std::erase_if(allWords, [&](const Word* word) {
        return std::ranges::count(correctWords, word) > 0 ||
               word->GetValue().find(taskSyllable.GetValue()) != std::string::npos;
    });
    return TakeRandom(std::move(allWords), count);
}

} // namespace

Promise<std::vector<RoundAnswers>> SyllablesAnswersContent::GetRoundsAsync(RunMinigameArgs args) {
    const std::vector<int> counts = GetCorrectCountInRoundList();
    const Words allWords = _content->GetWordsByValues(QueryValues(_content->RequireDatabase(args.GetDatabase())));
    const std::vector<Syllable*> syllables = GetSyllablesFromWords(allWords);

    ContentUnitsLoader loader(kImageAndAudio);
    std::vector<RoundAnswers> rounds;
    for (int i = 0; i < _roundsCount; ++i) {
        Syllable* syllable = At(syllables, i, "the task syllables of " + args.GetDatabase());
        // Each round draws from the full word list again, so a word may turn up in more than one
        // round.
        const Words matching = GetCorrectWords(allWords, *syllable);
        const Words correct = TakeRandom(matching, counts[i]);
        // It gets all the matching words, not just the drawn ones, so a right word that was left
        // over cannot come back as a wrong answer. With a total of 8 and 2 right words, up to 6
        // wrong ones are drawn.
        const Words incorrect = GetIncorrectWords(allWords, matching, *syllable, _totalCount - counts[i]);
        rounds.push_back({AsUnits(correct), AsUnits(incorrect), {syllable}});
        loader.AddUnits(correct);
        loader.AddUnits(incorrect);
        loader.AddUnit(*syllable);
    }
    co_await loader.Run();
    co_return rounds;
}

std::vector<int> SyllablesAnswersContent::GetCorrectCountInRoundList() const {
    return ShuffleElements(SpreadOverRounds(_correctCount, _roundsCount));
}

std::vector<Syllable*> SyllablesAnswersContent::GetSyllablesFromWords(const Words& words) const {
    std::vector<Syllable*> syllables;
    ValueSet seen;
    for (const Word* word : words)
        for (Syllable* syllable : word->GetSyllables())
            if (_syllableLengthRange.IsInRange(Utf8::Length(syllable->GetValue())) &&
                seen.insert(syllable->GetValue()).second)
                syllables.push_back(syllable);
    // This caps the list at _correctCount, and the rounds take their syllables from it by index,
    // so _correctCount must not be lower than _roundsCount.
    return TakeRandom(std::move(syllables), _correctCount);
}

} // namespace Ruridid::Minigames::Railway
