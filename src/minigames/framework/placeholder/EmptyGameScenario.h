#pragma once

#include "minigames/framework/MinigameScenario.h"

namespace Ruridid {

/// Stands in for a game that is not ready: one button, and the best quality for pressing it.
class EmptyGameScenario : public MinigameScenario {
    Promise<> OnRunScenario() override;
    MinigameCompleteQuality GetQuality() override { return MinigameCompleteQuality::High; }

    Ref<Button> _finishGame;

    BOOST_DESCRIBE_CLASS(EmptyGameScenario, (MinigameScenario), (), (), (_finishGame))
};

} // namespace Ruridid
