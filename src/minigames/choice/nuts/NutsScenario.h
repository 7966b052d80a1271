#pragma once

#include "minigames/framework/rounds/ChooseCorrectLettersScenario.h"

namespace Ruridid {
class AnswersDragDropRoundScenario;
class ContentUnitChildViews;
class ContentUnitsQuery;
} // namespace Ruridid

namespace Ruridid::Minigames::Nuts {

/// The rounds of one row of letters: in each, a few nuts carry one right letter and the rest carry wrong ones. With no
/// wrong letters there are only right nuts; with no right letter the load fails.
class NutsAnswersContent : public RoundAnswersContent {
public:
    Promise<std::vector<RoundAnswers>> GetRoundsAsync(RunMinigameArgs args) override;
    /// Random values, of which none repeats until all have been used.
    static std::vector<IContentUnit*> GetRandomRange(const std::vector<IContentUnit*>& values, int count);

private:
    int _roundsCount = 3;
    /// For the whole game.
    int _correctCount = 5;
    /// The nuts in a round.
    int _totalCount = 5;
    Inject<ContentUnitsQuery> _rowQuery;

    BOOST_DESCRIBE_CLASS(NutsAnswersContent, (Component), (), (), (_roundsCount, _correctCount, _totalCount, _rowQuery))
};

/// The child drags the nuts that carry the sign's letter into the squirrels' basket.
class NutsScenario : public ChooseCorrectLettersScenario {
    Promise<> OnLoad() override;
    Promise<> OnStartGame() override;
    Promise<> OnRunRound(RoundArgs roundArgs) override;
    Promise<> OnFinishGame() override;
    void ShowTask(const std::vector<IContentUnit*>& units);

    Inject<AnswersDragDropRoundScenario> _roundScenario;
    Ref<ContentUnitChildViews> _taskViews;

    BOOST_DESCRIBE_CLASS(NutsScenario, (ChooseCorrectLettersScenario), (), (), (_roundScenario, _taskViews))
};

} // namespace Ruridid::Minigames::Nuts
