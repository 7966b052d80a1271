#pragma once

#include "minigames/framework/MinigameScenario.h"
#include "minigames/framework/rounds/RoundAnswers.h"

namespace Ruridid {

/// A minigame that plays, in order, the rounds that a source has prepared while the scene loaded.
class ChooseCorrectLettersScenario : public MinigameScenario {
public:
    const std::vector<RoundAnswers>& GetRounds() const { return _rounds; }

protected:
    Promise<> OnLoad() override;
    Promise<> OnRunScenario() override;
    virtual Promise<> OnStartGame() { return {}; }
    virtual Promise<> OnFinishGame() { return {}; }
    virtual Promise<> OnRunRound(RoundArgs roundArgs) = 0;

    /// Those of the round being played; before that, of the first.
    std::vector<IContentUnit*> taskUnits;

private:
    Ref<RoundAnswersContent> _content;
    std::vector<RoundAnswers> _rounds;

    BOOST_DESCRIBE_CLASS(ChooseCorrectLettersScenario, (MinigameScenario), (), (), (_content))
};

} // namespace Ruridid
