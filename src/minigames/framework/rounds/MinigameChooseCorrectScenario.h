#pragma once

#include "data/queries/ChooseCorrect.h"
#include "minigames/framework/rounds/MinigameContentScenario.h"

namespace Ruridid {

struct ChooseCorrectRoundArgs {
    int index = 0;
    IChooseCorrectRound round;
};

/// A minigame whose rounds, each a few right and several wrong syllables or words, are all drawn while it loads. Only
/// their voices are loaded. A round counts as one question.
template <class TGameContent = GameContentChooseCorrect, class TGameContentFactory = typename TGameContent::Factory>
class MinigameChooseCorrectScenario : public MinigameContentScenario<TGameContent, TGameContentFactory> {
protected:
    Promise<> OnLoad() override {
        rounds = co_await GetContent().GetRoundsAsync(_roundsCount, _correctCount, _incorrectCount,
                                                      ImportContentRequirements::Audio);
    }

    Promise<> OnRunScenario() override {
        co_await OnStartGame();
        const int count = int(rounds.size());
        this->eventBus->Send(StartMinigameArgs{this->args, count, count});
        for (int i = 0; i < count; ++i) {
            this->eventBus->Send(StartRoundArgs{i, count});
            co_await OnRunRound({i, rounds[i]});
            this->eventBus->Send(CompleteRoundArgs{i, count});
        }
        co_await OnFinishGame();
    }

    virtual IContentChooseCorrect& GetContent() { return this->gameContent->GetContentChooseCorrect(); }
    virtual Promise<> OnStartGame() { return {}; }
    virtual Promise<> OnFinishGame() { return {}; }
    virtual Promise<> OnRunRound(ChooseCorrectRoundArgs roundArgs) = 0;

    std::vector<IChooseCorrectRound> rounds;

private:
    using Base = MinigameContentScenario<TGameContent, TGameContentFactory>;

    int _roundsCount = 8;
    // For each round.
    int _correctCount = 1;
    int _incorrectCount = 5;

    BOOST_DESCRIBE_CLASS(MinigameChooseCorrectScenario, (Base), (), (), (_roundsCount, _correctCount, _incorrectCount))
};

} // namespace Ruridid
