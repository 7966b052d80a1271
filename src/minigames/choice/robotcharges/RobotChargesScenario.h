#pragma once

#include "data/queries/ContentList.h"
#include "minigames/framework/rounds/MinigameContentScenario.h"

namespace Ruridid::Minigames::RobotCharges {

class ReorderLettersScenario;

/// The robot's workshop: each word whose letters the child puts in order charges one cell of the battery.
class RobotChargesScenario : public MinigameContentScenario<GameContentList> {
    Promise<> OnLoad() override;
    Promise<> OnRunScenario() override;

    int _roundsCount = 3;
    /// The longest word, in characters.
    int _lengthLimit = 7;
    Ref<ReorderLettersScenario> _reorderLettersScenario;
    std::vector<Word*> _words;

    BOOST_DESCRIBE_CLASS(RobotChargesScenario, (MinigameContentScenario), (), (),
                         (_roundsCount, _lengthLimit, _reorderLettersScenario))
};

} // namespace Ruridid::Minigames::RobotCharges
