#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "story/minigames/StoryHostFixture.h"
#include "support/Touch.h"

#include <optional>

namespace Ruridid::Story::MiniGames {
namespace {

/// Hears which colliders it touches, as a piece being dragged does to find where it may be dropped.
class DropProbe : public Component, public ITriggerHandler {
public:
    std::vector<Ref<Collider>> touched;

private:
    void OnTriggerEnter(Collider& other) override { touched.emplace_back(other); }
};

/// Every story game, played alone in its host scene. Shown, it takes taps; once hidden again it stays in the picture,
/// faded out, and then not one of its colliders may catch a tap or a drop, even switched on, as a template or a
/// game's code might leave one.
class HiddenGameTest : public StoryHostFixture<StoryMiniGameGameplay>, public testing::WithParamInterface<const char*> {
protected:
    HiddenGameTest() : StoryHostFixture(GetParam()) {}

    std::vector<Collider*> Own() const { return game->Object().FindAllInChildren<Collider>(Inactive::Include); }
    bool IsOwn(const Collider* collider) const {
        const std::vector<Collider*> own = Own();
        return std::ranges::find(own, collider) != own.end();
    }
    std::string State() const { return game->Object().Get<Animator>().GetCurrentStateName(); }

    /// A point inside the collider's outline, if it has one.
    static std::optional<Vec2> Inside(const Collider& collider) {
        const Rect box = collider.WorldBounds().Flat();
        for (int step = 0; step < 81; ++step) {
            // The middle first, then a grid over the bounds.
            const Vec2 share = step == 0 ? Vec2(0.5f) : Vec2(float(step % 9) + 0.5f, float(step / 9) + 0.5f) / 9.f;
            const Vec2 point = box.min + (box.max - box.min) * share;
            if (collider.Contains(point))
                return point;
        }
        return std::nullopt;
    }

    /// The own colliders that the pointer reaches at a point inside them.
    std::vector<std::string> Tappable() const {
        std::vector<std::string> found;
        for (Collider* collider : Own()) {
            const std::optional<Vec2> point = Inside(*collider);
            if (!point || !collider->IsActiveAndEnabled())
                continue;
            const Vec3 world(*point, collider->Object().Position().z);
            for (const PointerHit& hit : Input::Current().HitsAt(View::Current().WorldToScreen(world)))
                if (hit.collider == collider)
                    found.push_back(collider->Object().Path());
        }
        return found;
    }
};

TEST_P(HiddenGameTest, TakesTapsOnlyWhileShown) {
    ASSERT_NE(game, nullptr);
    const Ref<StoryMiniGameBranch> branch(game);
    ASSERT_TRUE(app.RunUntil([&] { return game->IsPlaying() && State() == "Visible"; }, 10));
    EXPECT_TRUE(app.RunUntil([&] { return !Tappable().empty(); }, 60)) << "shown, the game is played by tapping it";

    game->CloseGame();
    ASSERT_TRUE(app.RunUntil([&] { return !branch || State() == "Hidden"; }, 30));
    ASSERT_TRUE(branch) << "a hidden game stays in the picture";

    // Whatever its pieces are set to, nothing of it catches the pointer.
    for (Collider* collider : Own())
        collider->SetEnabled(true);
    app.Step(2);
    EXPECT_THAT(Tappable(), testing::IsEmpty());

    SceneObject& piece = World::Current().SceneRoot().AddChild("Piece");
    piece.Add<CircleCollider>().isTrigger = true;
    piece.Get<CircleCollider>().radius = 0.1f;
    DropProbe& probe = piece.Add<DropProbe>();
    int probed = 0;
    for (Collider* collider : Own()) {
        const std::optional<Vec2> point = Inside(*collider);
        if (!point || !collider->Object().IsActiveInHierarchy())
            continue;
        ++probed;
        const Vec2 screen = View::Current().WorldToScreen(Vec3(*point, collider->Object().Position().z));
        const PointerHit hit = Input::Current().HitAt(screen);
        EXPECT_FALSE(hit.collider && IsOwn(hit.collider.Get())) << collider->Object().Path() << " takes a tap";
        for (const Collider* found : Physics::Current().OverlapPoint(*point))
            EXPECT_FALSE(IsOwn(found)) << collider->Object().Path() << " is found where a piece is dropped";
        piece.SetPosition(*point);
        app.Step(2);
        // A tap there goes through to whatever lies beneath, and changes nothing of the game.
        Tap(screen);
        app.Step();
        EXPECT_EQ(State(), "Hidden");
    }
    EXPECT_GT(probed, 0) << "the game has colliders to try";
    for (const Ref<Collider>& touched : probe.touched)
        EXPECT_FALSE(touched && IsOwn(touched.Get())) << touched->Object().Path() << " takes a dropped piece";
    EXPECT_FALSE(game->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(EveryStoryGame, HiddenGameTest,
                         testing::Values("story-mosquito", "story-shards", "story-map", "story-flowers", "story-candle",
                                         "story-fishing", "story-find-key", "story-caterpillar", "story-pumpkin",
                                         "story-washtub", "story-table", "story-lock", "story-ice-letters",
                                         "story-picture-order", "story-tree", "story-berries"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
} // namespace Ruridid::Story::MiniGames
