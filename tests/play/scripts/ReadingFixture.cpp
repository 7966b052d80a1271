/*
 * Launches the reading fixture, cracks its rock with three taps and waits until the rock and the
 * trays report that they are done.
 */
#include "minigames/dragreading/ReadingFixture.h"
#include "minigames/dragreading/archaeologist/TextPanel.h"
#include "play/driver/Player.h"
#include "play/driver/Script.h"

namespace Ruridid::Play {

namespace {

using namespace Minigames;

void PlayReadingFixture(Player& player) {
    player.Launch("reading-fixture");
    const auto& fixture = player.The<DragReading::ReadingFixture>();
    player.WaitUntil("the fixture", [&] { return fixture.IsReady(); });
    player.Wait(1);
    player.Shot("fixture");

    auto& rock = player.The<Archaeologist::RockTapLayer>();
    for (int i = 0; i < 3; ++i) {
        player.Tap(rock.Object());
        player.Wait(0.3f);
        // The index is 1 after the second tap, so the picture shows the rock before the last one.
        if (i == 1)
            player.Shot("cracked");
    }
    player.Tap("Point");
    player.WaitUntil("the rock set whole", [&] { return fixture.IsRockDone(); });
    player.WaitUntil("the trays shown and hidden", [&] { return fixture.IsSlotsDone(); });
    // Read at the end, so neither the tap on the point nor setting the rock whole may change the
    // count.
    player.Expect(rock.TapCount() == 3, "the rock to count three taps");
    player.Shot("done");
}

const Listed kReadingFixture("reading-fixture", PlayReadingFixture);

} // namespace

} // namespace Ruridid::Play
