/*
 * Runs one scene made of pieces of the reading games and checks the state that each piece ends in.
 * The scene's fixture component plays its steps by itself and reports them through flags, while
 * the test supplies the taps. The order matters: the rock step is reported only after the test's
 * three taps, and the slots are checked last. Errors are gathered over the whole run and must be
 * none.
 */
#include "minigames/dragreading/ReadingFixture.h"
#include "core/animation/BoolAnimator.h"
#include "core/animation/StateIndexAnimator.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "minigames/MinigameFixture.h"
#include "minigames/dragreading/archaeologist/Artifacts.h"
#include "minigames/dragreading/archaeologist/TextPanel.h"
#include "minigames/dragreading/metro/MetroMap.h"

namespace Ruridid::Minigames::DragReading {

namespace {

using namespace Archaeologist;

class ReadingFixtureTest : public testing::Test, public Tracked {
protected:
    template <class T>
    T& The() const {
        // Inactive objects are searched too, so a piece is found even while the scene keeps it
        // hidden.
        return *Ref(World::Current().SceneRoot().FindInChildren<T>(Inactive::Include));
    }

    TestApp app{RegisterFeatures};
};

TEST_F(ReadingFixtureTest, PlaysWhatTheReadingGamesLeaveUncalled) {
    Launch("reading-fixture");
    app.Step();
    // Components are looked up under the scene root, so the switch to the new scene has to be over
    // before the first lookup.
    ASSERT_TRUE(app.RunUntil([] { return !World::Current().Find<ScenesLoader>()->IsSwitching(); }));
    auto& fixture = The<ReadingFixture>();
    ASSERT_TRUE(app.RunUntil([&] { return fixture.IsReady(); }));

    // Both gaps are open, hold their pictures, and their markers are hidden again.
    const TextPanel& panel = The<TextPanel>();
    ASSERT_FALSE(panel.GapCharIndexes().empty());
    // The markers stay in the text as characters and are hidden by an alpha of 0, so the indexes
    // still point at them.
    for (const int index : panel.GapCharIndexes())
        EXPECT_EQ(panel.TextMesh().Effect(index).alpha, 0) << index;
    const auto& receivers = The<TextReceiverController>().Receivers();
    ASSERT_EQ(receivers.size(), 2u);
    for (const Ref<TextReceiver>& receiver : receivers) {
        EXPECT_TRUE(receiver->DropCollider().IsEnabled());
        EXPECT_NE(receiver->Picture().image, nullptr);
    }

    // The station point answers a tap as a right one.
    int right = 0;
    auto& point = The<Metro::ClickPointView>();
    point.CorrectAnswer() += Bind(this, [&] { ++right; });
    app.Run(1);
    Tap(point.Object());
    app.Step(2);
    EXPECT_EQ(right, 1);

    // The rock breaks in three taps, and is then set whole by hand.
    auto& rock = The<RockTapLayer>();
    auto& look = rock.Object().FindChild("Look")->Get<StateIndexAnimator>();
    for (int i = 0; i < 3; ++i) {
        Tap(rock.Object());
        app.Step(2);
    }
    EXPECT_EQ(rock.TapCount(), 3);
    ASSERT_TRUE(app.RunUntil([&] { return fixture.IsRockDone(); }));
    // State 0 is the whole rock: the three taps moved the look on, and the fixture has set it
    // back.
    EXPECT_EQ(look.GetStateIndex(), 0);

    // The progress bar lights up, and the trays show and hide again.
    ASSERT_TRUE(app.RunUntil([&] { return fixture.IsSlotsDone(); }));
    for (const ProgressSlot* slot : World::Current().FindAll<ProgressSlot>())
        EXPECT_EQ(slot->Object().Get<Animator>().GetCurrentStateName(), "Found");
    for (const SceneObject* tray : app.Object("Trays").Children())
        EXPECT_FALSE(tray->Get<BoolAnimator>().BoolValue());
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
}

} // namespace

} // namespace Ruridid::Minigames::DragReading
