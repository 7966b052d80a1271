/*
 * Stages two boxes and counts how often the click event of the one with a PointerHandler fires,
 * both through simulated taps and by calling its handler directly.
 */
#include "kit/TapRelay.h"
#include "kit/KitFixture.h"

#include "support/Touch.h"

namespace Ruridid {
namespace {

class Relaying : public KitFixture {
protected:
    void SetUp() override {
        Stage("  Button: {at: [-2, 0], BoxCollider: {size: 2}, PointerHandler: {}}\n"
              "  Other: {at: [3, 0], BoxCollider: {size: 2}}");
        app.Get<PointerHandler>("Button").clicked += [this] { ++taps; };
    }

    int taps = 0;
};

TEST_F(Relaying, TellsOfEachTapOnItsOwnObjectWhileItIsOn) {
    Tap(app.Object("Button"));
    Tap(app.Object("Other"));
    Tap(app.Object("Button"));
    EXPECT_EQ(taps, 2);

    auto& relay = app.Get<PointerHandler>("Button");
    relay.SetEnabled(false);
    Tap(app.Object("Button"));
    // This call skips the touch path, so an unchanged count shows that the relay itself checks
    // whether it is on.
    relay.OnPointerClick({});
    EXPECT_EQ(taps, 2) << "a relay that is off tells of nothing";
    relay.SetEnabled(true);
    app.Object("Button").SetActive(false);
    relay.OnPointerClick({});
    EXPECT_EQ(taps, 2) << "nor does one on an inactive object";
}

} // namespace
} // namespace Ruridid
