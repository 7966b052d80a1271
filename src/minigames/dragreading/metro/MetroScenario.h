#pragma once

#include "minigames/framework/rounds/ChooseCorrectLettersScenario.h"

namespace Ruridid::Minigames::Metro {

class MetroMapController;
class MetroPointClickRoundScenario;
class MetroPointClickController;

/// Trains bring sentences to a metro map; the child reads each and taps the station with its picture.
class MetroScenario : public ChooseCorrectLettersScenario {
private:
    /// Fails when a round has more answers than the map has stations, which would leave it unwinnable.
    Promise<> OnLoad() override;
    Promise<> OnStartGame() override;
    Promise<> OnRunRound(RoundArgs roundArgs) override;
    Promise<> OnFinishGame() override;

    Ref<MetroMapController> _mapController;
    Ref<MetroPointClickRoundScenario> _roundScenario;
    Ref<MetroPointClickController> _pointClickController;

    BOOST_DESCRIBE_CLASS(MetroScenario, (ChooseCorrectLettersScenario), (), (),
                         (_mapController, _roundScenario, _pointClickController))
};

} // namespace Ruridid::Minigames::Metro
