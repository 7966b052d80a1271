/*
 * Chooses the units for a whole game and splits them into rounds, then passes the game's start,
 * rounds and end to the round scenario and the pot. Trainer mode picks values by the lesson's
 * letter, other modes through a free content query; both end in DealAsync, which loads the units
 * before building the rounds.
 */
#include "minigames/choice/potions/PotionsScenario.h"

#include "core/util/Collections.h"
#include "data/content/Content.h"
#include "data/content/ContentUnitsLoader.h"
#include "data/queries/FreeContentQuery.h"
#include "engine/base/Errors.h"
#include "engine/base/Utf8.h"
#include "minigames/choice/potions/PotionSlots.h"
#include "minigames/choice/potions/PotionsDragDropRoundScenario.h"

namespace Ruridid::Minigames::Potions {

namespace {

/// The values of the rows that teach the letter, in their order and with any repeats.
std::vector<std::string> GetValuesFromDifficultyData(const std::vector<DifficultyData>& rows, std::string_view letter) {
    std::vector<std::string> values;
    for (const DifficultyData& row : rows)
        if (row.Match(letter))
            values.insert(values.end(), row.units.begin(), row.units.end());
    return values;
}

} // namespace

Promise<std::vector<RoundAnswers>> PotionsRoundAnswersContent::GetRoundsAsync(RunMinigameArgs args) {
    return args.GetRunMode() == MinigameMode::Trainer ? GetRoundsTrainerAsync(args) : GetRoundsGameAsync(args);
}

Promise<std::vector<RoundAnswers>> PotionsRoundAnswersContent::GetRoundsGameAsync(RunMinigameArgs args) {
    const FreeContentQuery query(*_content, args);
    const auto drawn = query.GetValues(QuestionsCount(), _answersCount - _correctCountPerRound - QuestionsCount());
    // Extra values serve only as wrong answers: DealAsync adds them to the pool but takes right
    // answers from the first list alone.
    co_return co_await DealAsync(QueryUnits(drawn.values, query.GetContentMode()),
                                 QueryUnits(drawn.extraValues, query.GetContentMode()), args.GetDatabase());
}

Promise<std::vector<RoundAnswers>> PotionsRoundAnswersContent::GetRoundsTrainerAsync(RunMinigameArgs args) {
    const DifficultyDatabase& database = _content->RequireDatabase(args.GetDatabase());
    const MinigameContentMode mode = Content::GetContentModeByDataBase(database, MinigameContentMode::Syllables);
    // Without extras, wrong pages come from right answers of the other round. By default eight
    // units less the round's four leave four, enough for three wrong pages.
    co_return co_await DealAsync(QueryUnits(QueryTrainerValues(database, args), mode), {}, args.GetDatabase());
}

PotionsRoundAnswersContent::Units PotionsRoundAnswersContent::QueryUnits(const std::vector<std::string>& values,
                                                                         MinigameContentMode mode) const {
    return AsUnits(_content->GetUnitsValues(mode, values));
}

std::vector<std::string> PotionsRoundAnswersContent::QueryTrainerValues(const DifficultyDatabase& database,
                                                                        const RunMinigameArgs& args) const {
    // Only the first of the lesson's letters counts, in lower case, and there must be one.
    const std::string letter = Utf8::ToLower(At(args.GetLetters(), 0, "the lesson's letters"));
    const std::vector<std::string> values = GetValuesFromDifficultyData(database.GetDifficultyData(), letter);

    std::vector<std::string> taken;
    // Skips repeats and ignores everything once the game is full, so the sources below can be
    // poured through it in order of preference.
    const auto take = [&](const std::string& value) {
        if (std::ssize(taken) < QuestionsCount() && std::ranges::find(taken, value) == taken.end())
            taken.push_back(value);
    };
    // With eight questions, index 0 starts at value 0 and index 1 at value 8. If the letter has
    // ten different values, index 1 takes the last two and the shuffle below supplies six more. A
    // negative index counts as 0, and a start past the end takes nothing.
    const int64_t start = int64_t(std::max(args.GetContentIndex().GetIndex(), 0)) * QuestionsCount();
    for (int64_t position = start; position < std::min(start + QuestionsCount(), std::ssize(values)); ++position)
        take(values[size_t(position)]);
    std::ranges::for_each(ShuffleElements(values), take);
    std::ranges::for_each(database.GetUnits(), take);

    // Each call moves the index on, so asking twice gives different values. It must come after the
    // start is worked out.
    args.GetContentIndex().MoveIndex(1);
    return taken;
}

Promise<std::vector<RoundAnswers>> PotionsRoundAnswersContent::DealAsync(Units correct, Units extra,
                                                                         std::string database) {
    // The rounds below step through the list without checking its end, so a shorter one has to
    // stop here.
    if (std::ssize(correct) < QuestionsCount())
        throw ContentError(Format("The database '{0}' has too few units for the potions", database));
    Units all = correct;
    all.insert(all.end(), extra.begin(), extra.end());
    ContentUnitsLoader loader(ImportContentRequirements::Image | ImportContentRequirements::Audio, all);
    co_await loader.Run();

    std::vector<RoundAnswers> rounds;
    for (int round = 0; round < _roundsCount; ++round) {
        // By default round 0 takes units 0 to 3 and round 1 takes 4 to 7, so no position is used
        // twice.
        const auto first = correct.begin() + round * _correctCountPerRound;
        const Units right(first, first + _correctCountPerRound);
        Units wrong = ShuffleElements(all);
        // Removes every copy of a right unit, so it cannot also turn up on a wrong page.
        for (IContentUnit* unit : right)
            std::erase(wrong, unit);
        // The upper bound means resize can only shrink the list and never adds null units. A small
        // pool just gives fewer wrong pages.
        wrong.resize(size_t(std::clamp(_answersCount - _correctCountPerRound, 0, int(wrong.size()))));
        rounds.emplace_back(right, wrong, Units());
    }
    co_return rounds;
}

Promise<> PotionsScenario::OnStartGame() {
    _roundScenario->StartGame();
    // The pot's sound runs through all the rounds until OnFinishGame stops it.
    _pot->PlaySound(true);
    co_return;
}

Promise<> PotionsScenario::OnRunRound(RoundArgs roundArgs) {
    return _roundScenario->RunRound(std::move(roundArgs));
}

Promise<> PotionsScenario::OnFinishGame() {
    _pot->PlaySound(false);
    co_return;
}

} // namespace Ruridid::Minigames::Potions
