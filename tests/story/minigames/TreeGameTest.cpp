/*
 * Turns the branches of the tree game by taps and checks their angles, the score and the end of
 * the game. Each tap takes a branch a quarter turn on, in the order up, right, down, left and up
 * again. Turn works out where the branch lies before it taps, then steps enough frames for it to
 * settle unless told otherwise, and Angle brings the result into one range for comparison.
 */
#include "engine/physics/Collider.h"
#include "story/engine/minigames/tree/StoryTreeGame.h"
#include "story/minigames/StoryHostFixture.h"
#include "support/Touch.h"

namespace Ruridid::Story::MiniGames::TreeGame {
namespace {

using namespace StoryTreeGameStickDirections;

TEST(TreeGameDirections, NoneIsUpAndTheCycleComesBackToNoughtNotAFullTurn) {
    EXPECT_EQ(GetVector(StoryTreeGameStickDirection::None), Up);
    EXPECT_EQ(GetVector(StoryTreeGameStickDirection::Left), Left);
    EXPECT_TRUE(SameRotation(Left + RotationUnit, EndCycleRotation));
    // The comparison forgives a millionth but not a thousandth, so leftovers of float arithmetic
    // pass while a real difference does not.
    EXPECT_TRUE(SameRotation(Up, Vec3(0, 0, 0.000001f)));
    EXPECT_FALSE(SameRotation(Up, Vec3(0, 0, 0.001f)));
}

/// The tree game of the beach in its host scene: Low turns Right to Left, Middle Down to Left, High Left to Right.
class TreeGameTest : public StoryHostFixture<StoryTreeGameGameplay> {
protected:
    TreeGameTest() : StoryHostFixture("story-tree") {
        EXPECT_TRUE(app.RunUntil([&] { return game->IsPlaying(); }));
        // A fixed wait of 1200 frames, twenty seconds at 60 a second, before a test makes its
        // first tap.
        app.Step(20 * 60);
    }

    StoryTreeGameStick& Stick(std::string_view name) const {
        for (const Ref<StoryTreeGameStick>& stick : gameplay->Controller().Sticks())
            if (stick->Object().Name() == name)
                return *stick;
        throw std::runtime_error("no stick " + std::string(name));
    }
    /// Taps the middle of the branch as it lies now, and lets it settle.
    void Turn(std::string_view name, int frames = 60) {
        const SceneObject& stick = Stick(name).Object();
        const float angle = glm::radians(stick.LocalEuler().z);
        // The branch runs from its position along its own up, which turned by the angle is (-sin,
        // cos). At -90 degrees that is (1, 0), so the tap lands 1.2 units to the right; at 90 it
        // lands as far to the left.
        Tap(View::Current().WorldToScreen(stick.Position() + Vec3(-std::sin(angle), std::cos(angle), 0) * 1.2f));
        app.Step(frames);
    }
    /// The branch's angle, brought into [-180, 180).
    float Angle(std::string_view name) const {
        const float z = Stick(name).Object().LocalEuler().z;
        // The remainder of a negative number is negative, hence the 360 added before the second
        // one. So -270 goes to -90, 270 and at last 90, while 180 comes out as -180.
        return std::fmod(std::fmod(z + 180, 360) + 360, 360) - 180;
    }
};

TEST_F(TreeGameTest, ABranchScoresOnlyWhenItComesToRestOnItsShadow) {
    EXPECT_EQ(game->TotalScore(), 3);
    EXPECT_NEAR(Angle("Low"), -90, 0.01f);
    Turn("Low");
    EXPECT_EQ(game->Score(), 0);
    EXPECT_NEAR(Angle("Low"), -180, 0.01f);
    Turn("Low");
    EXPECT_EQ(game->Score(), 1);
    EXPECT_TRUE(SameRotation(Stick("Low").CurrentRotation(), Left));
    // The solved branch has left the active ones, and the other two remain.
    EXPECT_EQ(gameplay->Controller().ActiveSticks().size(), 2u);
    // Solved, it is never armed again.
    Turn("Low");
    EXPECT_EQ(game->Score(), 1);
    EXPECT_TRUE(SameRotation(Stick("Low").CurrentRotation(), Left));
}

TEST_F(TreeGameTest, FromLeftOneTapTurnsAQuarterTurnToUpStoredAsNought) {
    EXPECT_NEAR(Angle("High"), 90, 0.01f);
    Turn("High", 10);
    // Half way, it is between left and up, not swinging the long way round through down.
    EXPECT_GT(Angle("High"), -20);
    EXPECT_LT(Angle("High"), 89);
    app.Step(60);
    // Compared exactly, as SameRotation would also accept a value that is merely close to nought.
    EXPECT_EQ(Stick("High").CurrentRotation(), Up);
    EXPECT_NEAR(Angle("High"), 0, 0.01f);
    EXPECT_EQ(game->Score(), 0);
    Turn("High");
    EXPECT_EQ(game->Score(), 1);
}

TEST_F(TreeGameTest, TheGameEndsOnTheTapThatSolvesTheLastBranch) {
    // Looks for the branch's own collider among all hits at the middle of its bounds, so something
    // lying over it does not hide it.
    const auto reached = [&](const StoryTreeGameStick& stick) {
        const Rect box = stick.Collision().WorldBounds().Flat();
        const Vec2 at = View::Current().WorldToScreen(Vec3((box.min + box.max) / 2.f, stick.Object().Position().z));
        return std::ranges::any_of(Input::Current().HitsAt(at),
                                   [&](const PointerHit& hit) { return hit.collider == &stick.Collision(); });
    };
    EXPECT_TRUE(reached(Stick("Middle"))) << "shown, the branches are in reach";
    // Low and High each need two quarter turns and Middle one, which makes five taps for three
    // points.
    for (const char* name : {"Low", "Low", "Middle", "High", "High"})
        Turn(name);
    EXPECT_EQ(game->Score(), 3);
    EXPECT_TRUE(app.RunUntil([&] { return game->IsEnded(); }, 30));
    for (const Ref<StoryTreeGameStick>& stick : gameplay->Controller().Sticks())
        EXPECT_TRUE(app.RunUntil([&] { return !reached(*stick); }, 10))
            << "a game that is over would take the taps of the picture under it";
}

} // namespace
} // namespace Ruridid::Story::MiniGames::TreeGame
