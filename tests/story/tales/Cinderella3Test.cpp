/*
 * Plays the owl's room to its end through PlayRoom and compares the lines spoken, in order, with a
 * list joined from shared parts. On each call from PlayChapter, PlayRoom first moves on whichever
 * game is playing, then runs the test's own probe. The preferred taps decide the way through the
 * room's forks, and with it which remarks are heard. Probes keep what they see in locals, and the
 * checks follow when the room is done.
 */
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/minigames/shards/StoryShardsGame.h"
#include "story/engine/minigames/table/StoryTableGame.h"
#include "story/engine/objects/StoryHero.h"
#include "story/tales/TaleFixture.h"

namespace Ruridid::Story {
namespace {

using namespace MiniGames;
using testing::ElementsAreArray;

/// Cinderella's owl's room, heard line by line, with its table game tidied and its mirror mended as a careful child
/// does; it also times the owl's waking against the curtains and the hero's line.
class Cinderella3Test : public TaleFixture {
protected:
    /// Taps the next thing of the group in progress, or of any group not yet cleared.
    void TidyTable(const TableGame::StoryTableGameGameplay& game) {
        const auto& controller = game.Controller();
        // Makes at most one tap in a call and then returns, because the tap can change which group
        // is active and what may be tapped next. With no active group a thing of any group will
        // do; otherwise only one of that group.
        for (const auto& group : controller.Groups())
            for (const auto& thing : group->Objects())
                if (!thing->IsCleared() && thing->IsEnabled() && !thing->IsActive() &&
                    (!controller.ActiveGroup() || controller.ActiveGroup() == group.Get())) {
                    Tap(thing->Object());
                    app.Step(30);
                    return;
                }
    }

    /// Carries the first loose shard onto its place, a little at a time.
    void MoveShard(ShardsGame::StoryShardGameGameplay& game) {
        for (const auto& shard : game.Controller().Shards()) {
            // A shard that cannot be dragged is passed over, so repeated calls work through the
            // shards that are still loose.
            if (!shard->IsDraggable())
                continue;
            const Vec3 from = shard->Object().Position();
            // Both ends are read before the pointer goes down, so the path stays the same however
            // the shard follows it.
            const Vec3 to = shard->CorrectReceiver().CorrectReceiver()->Object().Position();
            Input::Current().PointerDown(0, OnScreen(shard->Object()));
            for (int step = 1; step <= 12; ++step) {
                // The pointer covers a twelfth of the way in each frame: at step 3 it is a quarter
                // of the way, and at step 12 exactly on the place.
                Input::Current().PointerMove(0, View::Current().WorldToScreen(Lerp(from, to, float(step) / 12)));
                app.Step();
            }
            app.Step(12);
            Input::Current().PointerUp(0, View::Current().WorldToScreen(to));
            app.Step(40);
            return;
        }
    }

    // Needs the room to be in the scene already, since the result of the search is dereferenced at
    // once.
    SceneObject& Room() const { return *World::Current().SceneRoot().FindDescendant("Room"); }
    bool EyesOpen() const { return Room().FindDescendant("Eyes")->FindDescendant("Open")->IsActive(); }
    bool CurtainsStill() const {
        return Room().FindDescendant("Curtains")->Get<Animator>().GetCurrentStateName() == "Still";
    }
    static StoryHeroSpeaker& HeroSpeaker() {
        return World::Current().SceneRoot().FindDescendant("Hero")->Get<StoryHeroSpeaker>();
    }

    /// Plays the room to its end, tapping what is armed by the preference of `taps`; `each` runs every frame too.
    void PlayRoom(const std::vector<std::string>& taps, const std::function<void()>& each = {}) {
        // The chapter's index counts from nought, so 2 is the third of the names.
        PlayChapter("cinderella", {"cinderella-1", "cinderella-2", "cinderella-3"}, 2, taps, [&] {
            for (auto* branch : All<StoryMiniGameBranch>())
                if (branch->IsPlaying()) {
                    // The type of the gameplay tells which game is on; a playing branch of any
                    // other type is left alone.
                    if (auto* table = dynamic_cast<TableGame::StoryTableGameGameplay*>(&branch->Gameplay()))
                        TidyTable(*table);
                    if (auto* mirror = dynamic_cast<ShardsGame::StoryShardGameGameplay*>(&branch->Gameplay()))
                        MoveShard(*mirror);
                }
            // Runs after the games were moved, so a probe sees the state that their taps and steps
            // left behind.
            if (each)
                each();
        });
    }
};

// These parts are the same on every way through the room; a test puts the optional remarks between
// them.
const std::vector<std::string> kStart = {"hero-intro", "speaker-intro"};
const std::vector<std::string> kOwlAsleep = {"owl-reaction", "speaker-owl"};
const std::vector<std::string> kDresser = {"hero-closed", "speaker-dresser"};
const std::vector<std::string> kAfterTableFork = {
    "hero-table2", "table-game-intro", "table-game-outro", "hero-curtains", "owl-greeting",
    "hero-owl",    "owl-shard",        "hero-thanks",      "hero-shard",    "speaker-outro"};

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(Cinderella3Test, TheOwlFirstEndsTheFirstForkAtOnceAndTheShardIsTakenBeforeTheHeroSpeaks) {
    std::optional<float> mirrorAtLine;
    PlayRoom({"Owl", "BlueDresser", "Table"}, [&] {
        // Only the first call in which the line is the latest one spoken counts, as the mirror's
        // size may change while the line goes on.
        if (!mirrorAtLine && !spoken.empty() && spoken.back() == "hero-shard")
            mirrorAtLine = Room().FindDescendant("MirrorMenu")->FindDescendant("Mirror")->LocalScale().x;
    });
    EXPECT_THAT(spoken, ElementsAreArray(Joined({kStart, kOwlAsleep, kDresser, kAfterTableFork})));
    ASSERT_TRUE(mirrorAtLine);
    EXPECT_LT(*mirrorAtLine, 0.05f) << "the shard has flown to the hero when the line begins";
}

TEST_F(Cinderella3Test, TheLittleTableFadesUnderTheTableGameAndComesBackAfterIt) {
    // The room's own table, which the close-up of the table game stands over, by the alpha of its picture.
    std::optional<float> mostWhileShown, leastBefore;
    bool gameSeen = false;
    std::optional<float> last;
    PlayRoom({"Owl", "BlueDresser", "Table"}, [&] {
        // Looked up anew in each call and checked for null, so calls made while any part of the
        // room is absent are passed over.
        SceneObject* room = World::Current().SceneRoot().FindDescendant("Room");
        SceneObject* middle = room ? room->FindDescendant("Middle") : nullptr;
        SceneObject* table = middle ? middle->FindDescendant("Table") : nullptr;
        const SceneObject* game = room ? room->FindDescendant("Game") : nullptr;
        if (!table || !game)
            return;
        const float alpha = table->Get<Sprite>().color.a;
        const std::string state = game->Get<Animator>().GetCurrentStateName();
        // Stays true once the game has left Hidden, so frames after the game are not mistaken for
        // frames before it.
        gameSeen = gameSeen || state != "Hidden";
        // Keeps the highest alpha while the game is shown and the lowest before it, so a single
        // wrong frame is enough to fail the test.
        if (state == "Visible")
            mostWhileShown = std::max(mostWhileShown.value_or(0.f), alpha);
        else if (!gameSeen)
            leastBefore = std::min(leastBefore.value_or(1.f), alpha);
        last = alpha;
    });
    ASSERT_TRUE(mostWhileShown) << "the table game was shown";
    // An empty optional is not equal to 1, so this also fails if no frame before the game was
    // seen.
    EXPECT_EQ(leastBefore, 1.f) << "the little table stands in the room before the game";
    EXPECT_EQ(*mostWhileShown, 0.f) << "and is gone while the close-up is shown";
    EXPECT_EQ(last, 1.f) << "and back once the game has gone";
}

TEST_F(Cinderella3Test, TheTableAndTheBookcaseBeforeTheOwlEachRemarkOnce) {
    // Preferred while still in the fork, the table and the bookcase would be tapped for ever if they stayed in it.
    PlayRoom({"Table", "Bookcase", "Owl", "BlueDresser"});
    EXPECT_THAT(spoken, ElementsAreArray(
                            Joined({kStart, {"hero-table1", "hero-books"}, kOwlAsleep, kDresser, kAfterTableFork})));
}

TEST_F(Cinderella3Test, TheBookcaseInTheTableForkRemarksBeforeTheTableEndsIt) {
    // The bookcase is preferred in both forks, so its remark is expected twice: once before the
    // owl is tapped and once after the dresser.
    PlayRoom({"Bookcase", "Owl", "BlueDresser"});
    EXPECT_THAT(spoken, ElementsAreArray(
                            Joined({kStart, {"hero-books"}, kOwlAsleep, kDresser, {"hero-books"}, kAfterTableFork})));
}

/// The owl wakes half a second after the later of the curtains and the hero's line, whichever that is, and is not
/// armed before.
class Cinderella3WakingTest : public Cinderella3Test, public testing::WithParamInterface<bool> {};

TEST_P(Cinderella3WakingTest, TheOwlWakesHalfASecondAfterBothTheCurtainsAndTheLine) {
    const bool skipLine = GetParam();
    // Frames are counted by calls of the probe, and -1 means that the event has not been seen yet.
    int frame = 0, lineEnded = -1, curtainsEnded = -1, opened = -1;
    bool curtainsMoved = false, lineBegun = false, armedAsleep = false;
    auto* owl = static_cast<StoryClickableHighlightingObject*>(nullptr);
    PlayRoom({"Owl", "BlueDresser", "Table"}, [&] {
        ++frame;
        if (!owl)
            if (SceneObject* found = Room().FindDescendant("Owl"))
                owl = &found->Get<StoryClickableHighlightingObject>();
        if (opened >= 0 || spoken.empty())
            return;
        // The owl may rightly be armed asleep in the first fork, so this only counts once her
        // reaction there has been spoken.
        if (owl && owl->IsWaiting() && !EyesOpen() && std::ranges::count(spoken, "owl-reaction") > 0)
            armedAsleep = true;
        // The times are taken only while the curtains line is the latest spoken, so the eyes must
        // open before the next line begins.
        if (spoken.back() != "hero-curtains")
            return;
        if (!lineBegun && HeroSpeaker().IsSpeaking()) {
            // Set before the skip, so that the button is tapped only once; the six frames let the
            // line get going first.
            lineBegun = true;
            if (skipLine) {
                app.Step(6);
                Tap(*World::Current().SceneRoot().FindDescendant("Skip")->FindDescendant("Button"));
            }
        }
        // The curtains are still both before and after they move, so their end only counts once
        // they have been seen moving.
        curtainsMoved = curtainsMoved || !CurtainsStill();
        if (lineBegun && lineEnded < 0 && !HeroSpeaker().IsSpeaking())
            lineEnded = frame;
        if (curtainsMoved && curtainsEnded < 0 && CurtainsStill())
            curtainsEnded = frame;
        if (EyesOpen())
            opened = frame;
    });
    ASSERT_GE(opened, 0) << "the owl to open her eyes";
    ASSERT_GE(lineEnded, 0);
    ASSERT_GE(curtainsEnded, 0);
    // With the skip the line must end before the curtains, and without it no earlier than they do,
    // so each run has a different event as the later one.
    EXPECT_EQ(skipLine, lineEnded < curtainsEnded) << "the skipped line to end first, the full one last";
    // If the line ends at frame 100 and the curtains at 160, the eyes must open between 187 and
    // 193.
    EXPECT_NEAR(opened - std::max(lineEnded, curtainsEnded), 30, 3) << "half a second at 60 frames a second";
    EXPECT_FALSE(armedAsleep) << "the owl takes no tap for her greeting while asleep";
}

// Runs the test twice, with the line heard in full for false and skipped for true.
INSTANTIATE_TEST_SUITE_P(LineHeardOrSkipped, Cinderella3WakingTest, testing::Bool());

} // namespace
} // namespace Ruridid::Story
