/*
 * Checks a scene of building parts without playing it: the script launches it, waits until it is
 * ready, and compares what it finds with fixed expectations. It sends no pointer or key input and
 * never asks for the player's style.
 */
#include "minigames/building/BuildingFixture.h"
#include "engine/text/Text.h"
#include "minigames/building/radizaziza/SnakeBody.h"
#include "minigames/framework/hints/VirtualFingerController.h"
#include "play/driver/Player.h"
#include "play/driver/Script.h"

namespace Ruridid::Play {

namespace {

using namespace Minigames;

void PlayBuildingFixture(Player& player) {
    player.Launch("building-fixture");
    // Launch has to come first, as The looks in the current scene and throws when the component is
    // missing.
    player.WaitUntil("the fixture", [&] { return player.The<Building::BuildingFixture>().IsReady(); });
    player.Wait(1.5f);
    player.Shot("fixture");

    // Two words on one body: "сок", a gap, "оса".
    const auto& trail = player.The<Radizaziza::SnakeTrail>();
    // Three letters, one gap and three letters make 7.
    player.Expect(trail.SegmentCount() == 7 && trail.Segments().size() == 7, "a segment for each letter and the gap");
    std::string letters;
    // The dot after each text makes the gap visible: its empty text leaves two dots in a row, as
    // in "к..о". Inactive texts are read too.
    for (const auto& segment : trail.Segments())
        letters += segment->Object().FindInChildren<Text>(Inactive::Include)->GetText() + ".";
    player.Expect(letters == "с.о.к..о.с.а." || letters == "а.с.о..к.о.с.",
                  "the words either way round, not " + letters);
    // The path of its own keeps its length as it goes round.
    const SceneObject& first = player.Object("Path/Dots/Item1");
    const SceneObject& last = player.Object("Path/Dots/Item12");
    // Dots bunched together on the path would bring this distance close to 0.
    player.Expect(glm::distance(first.Position(), last.Position()) > 2, "the dots to spread along the path");
    player.Expect(player.The<VirtualFingerController>().GetState() == VirtualFingerState::Drag,
                  "the finger to drag the cars together");
}

const Listed kBuildingFixture("building-fixture", PlayBuildingFixture);

} // namespace

} // namespace Ruridid::Play
