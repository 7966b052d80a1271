/*
 * Plays the lock game from its intro to its outro by tapping trash and cogs, and checks the score,
 * the places of the cogs and the spoken lines. Play is started without being awaited, so the game
 * advances only as the test steps frames. An enabled collider is the sign that a piece may be
 * tapped, and the tests wait for it before moving on. Load also listens to the mixer and fills
 * spoken, which the waiting helpers and the checks on lines read.
 */
#include "story/engine/minigames/lock/StoryLockGame.h"
#include "app/Features.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Errors.h"
#include "engine/physics/Collider.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryHero.h"
#include "support/Await.h"
#include "support/TestApp.h"
#include "support/Touch.h"

#include <filesystem>

namespace Ruridid::Story::MiniGames::LockGame {
namespace {

/// A lock of three cogs on a pole, the top one first out: the top and middle cogs have one piece of trash each, the
/// bottom one two, and it slides slowly. They go back bottom first. `{0}` and `{1}` are the orders of the top and
/// bottom cogs.
constexpr std::string_view kScene = R"(
children:
  Camera: {{at: [0, 0, -10], tag: MainCamera, Camera: {{}}, PhysicsRaycaster: {{}}}}
  Audio: {{use: templates/audio-service}}
  Glow: {{StoryGlowService: {{_storyGlowFactory: .}}, StoryGlowFactory: {{}}}}
  Skip:
    Animator: {{use: animators/pop-visible}}
    BoolAnimator: {{}}
    StorySkipButton: {{_visibleAnimator: ., _skipButton: Skip}}
    Button: {{}}
  Hero:
    Animator: {{use: animators/pop-visible}}
    BoolAnimator: {{}}
    StoryHeroSpeaker: {{}}
    StoryHero: {{_heroSpeaker: ., _visibleAnimator: .}}
  Game:
    use: templates/story/kit/game
    StoryLockGameGameplay:
      _commentProvider: Comments
      _cogController: Board
      _onSceneAction: Board/Alongside
      _introPhrase: voice/cinderella-2/lock-game-intro
      _outroPhrase: voice/cinderella-2/lock-game-outro
    children:
      Comments: {{StoryMiniGameCommentProvider: {{_speaker: /Hero}}}}
      Board:
        StoryLockGameCogController:
          _cogs: [Board/Top, Board/Middle, Board/Bottom]
          _firstMistakePhrase: voice/cinderella-2/lock-mistake-first
          _secondMistakePhrase: voice/cinderella-2/lock-mistake-second
          _phaseChangePhrase: voice/cinderella-2/lock-phase-change
          _commentProvider: Comments
          _panelPlaces: [Board/P1, Board/P2, Board/P3]
          _poleTopPlace: Board/PoleTop
          _correctEffect: Effect
        children:
          Alongside: {{StoryScenarioEmptyBranch: {{}}}}
          PoleTop: {{at: [-4, 3.5]}}
          P1: {{at: [2, 2]}}
          P2: {{at: [4, 2]}}
          P3: {{at: [3, -1]}}
          Top:
            use: templates/story/kit/lock-cog
            at: [-4, 1.5]
            StoryLockGameCogInfo: {{_relatedTrash: [Board/T1], _correctOrder: {0}}}
          Middle:
            use: templates/story/kit/lock-cog
            at: [-4, -0.5]
            StoryLockGameCogInfo: {{_relatedTrash: [Board/T2], _correctOrder: 1}}
          Bottom:
            use: templates/story/kit/lock-cog
            at: [-4, -2.5]
            StoryLockGameCogTween: {{_insertionDuration: 12}}
            StoryLockGameCogInfo: {{_relatedTrash: [Board/T3, Board/T4], _correctOrder: {1}}}
          T1: {{use: templates/story/kit/lock-trash, at: [-6, 1.5]}}
          T2: {{use: templates/story/kit/lock-trash, at: [-6, -0.5]}}
          T3: {{use: templates/story/kit/lock-trash, at: [-6, -2.5]}}
          T4: {{use: templates/story/kit/lock-trash, at: [-1.5, -2.5]}}
)";

class LockGameTest : public testing::Test {
protected:
    LockGameTest() : app(RegisterFeatures) {}

    // The middle cog's order is fixed at 1, so the defaults give top 2, middle 1, bottom 0, the
    // reverse of the way out. A scene that is refused throws before the listener is added.
    void Load(int topOrder = 2, int bottomOrder = 0) {
        app.Load(Format(kScene, topOrder, bottomOrder));
        app.Step(2);
        AudioMixer::Current().started += Bind(this, [this](const PlayingSound& sound) {
            // Other sounds are skipped, and a line is kept by the last part of its address:
            // voice/cinderella-2/lock-mistake-first becomes lock-mistake-first.
            if (sound.group == AudioGroup::Voice)
                spoken.push_back(std::filesystem::path(sound.address).stem());
        });
    }

    StoryMiniGameBranch& Branch() { return app.Get<StoryMiniGameBranch>("Game"); }
    StoryLockGameCog& Cog(std::string_view name) { return app.Get<StoryLockGameCog>(Format("Game/Board/{0}", name)); }
    StoryLockGameTrash& Trash(int number) { return app.Get<StoryLockGameTrash>(Format("Game/Board/T{0}", number)); }
    const StoryLockGameCogController& Controller() { return app.Get<StoryLockGameCogController>("Game/Board"); }
    Vec3 At(std::string_view path) { return app.Object(Format("Game/Board/{0}", path)).Position(); }
    // Taps the point on the screen over the middle of the collider's bounds, wherever the piece
    // has moved to, and steps one frame so the tap takes effect before the caller looks.
    void TapOn(const Collider& collider) {
        Tap(View::Current().WorldToScreen(collider.WorldBounds().Center()));
        app.Step();
    }
    // Positions reached by a tween are compared with a small tolerance rather than exactly.
    bool Near(Vec3 a, Vec3 b) { return glm::length(a - b) < 0.05f; }
    /// Until the phase has changed and its line has been said.
    void PhaseChanged() {
        // The whole list is searched, not just its end, as another line may have started since.
        // ASSERT_TRUE returns from the function it is in, which is why this helper and the next
        // return nothing.
        ASSERT_TRUE(app.RunUntil([&] { return std::ranges::find(spoken, "lock-phase-change") != spoken.end(); }, 20));
        Quiet();
    }
    /// Until the lines said so far are done.
    void Quiet() {
        auto& hero = app.Get<StoryHeroSpeaker>("Hero");
        ASSERT_TRUE(app.RunUntil([&] { return !hero.IsSpeaking(); }, 20));
        app.Step(2);
    }

    TestApp app;
    // Voice lines in the order they started; a line is listed here while it is still being said.
    std::vector<std::string> spoken;
};

TEST_F(LockGameTest, TheCogsComeOutCogByCogAndGoBackReversedWithTheMistakeLinesTakingTurns) {
    Load();
    const Vec3 bottomStart = Cog("Bottom").Object().Position(), topStart = Cog("Top").Object().Position();
    // The promise is kept to the end of the test, where it is awaited, so that the game can be
    // watched on its way.
    const Promise<> played = Branch().Play();
    ASSERT_TRUE(app.RunUntil([&] { return Trash(1).Collision().IsEnabled(); }, 30)) << "armed after the intro";
    // One point for each of the three cogs taken out and one for each put back.
    EXPECT_EQ(Branch().TotalScore(), 6);
    EXPECT_FALSE(Trash(2).Collision().IsEnabled()) << "the next cog's trash waits for the cog before";

    TapOn(Trash(1).Collision());
    EXPECT_FALSE(Trash(1).Collision().IsEnabled());
    ASSERT_TRUE(app.RunUntil([&] { return Trash(2).Collision().IsEnabled(); }, 1)) << "armed while the top cog moves";
    ASSERT_TRUE(app.RunUntil([&] { return Branch().Score() == 1; }, 3));
    EXPECT_TRUE(Near(Cog("Top").Object().Position(), At("PoleTop"))) << "scored at the pole's top, before the bounce";

    TapOn(Trash(2).Collision());
    // The bottom cog needs both T3 and T4 removed, in either order; T4 goes first here to show
    // that one of them is not enough.
    TapOn(Trash(4).Collision());
    EXPECT_EQ(Branch().Score(), 1) << "the bottom cog still has a piece of trash";
    TapOn(Trash(3).Collision());
    ASSERT_TRUE(app.RunUntil([&] { return Branch().Score() == 3; }, 20));
    // Order 0 is the first cog to go back, which here is the bottom one.
    ASSERT_TRUE(app.RunUntil([&] { return Controller().NextOrder() == 0; }, 5));
    ASSERT_TRUE(app.RunUntil([&] { return Cog("Top").Collision().IsEnabled(); }, 10));
    // Places on the panel are handed out in the order the cogs come out, so the top cog gets P1
    // and the slow bottom one P3.
    EXPECT_TRUE(Near(Cog("Top").Object().Position(), At("P1")));
    PhaseChanged();
    ASSERT_TRUE(app.RunUntil([&] { return !Cog("Bottom").IsMoving(); }, 20));
    EXPECT_TRUE(Near(Cog("Bottom").Object().Position(), At("P3")));

    // Three wrong cogs: the lines go first, second, first, and the cogs stay where they are.
    for (int i = 0; i < 3; ++i) {
        // The count is taken before the tap so that the wait below ends on a new line and not on
        // an old one. Quiet then lets it finish, so the next tap does not meet a line still being
        // said.
        const size_t heard = spoken.size();
        TapOn(Cog(i == 1 ? "Middle" : "Top").Collision());
        ASSERT_TRUE(app.RunUntil([&] { return spoken.size() > heard; }, 5));
        Quiet();
    }
    EXPECT_EQ(Branch().Score(), 3);
    // Guards the step back of three from the end on the next line.
    ASSERT_GE(spoken.size(), 3u);
    const std::vector<std::string> mistakes(spoken.end() - 3, spoken.end());
    EXPECT_EQ(mistakes, (std::vector<std::string>{"lock-mistake-first", "lock-mistake-second", "lock-mistake-first"}));

    TapOn(Cog("Bottom").Collision());
    ASSERT_TRUE(app.RunUntil([&] { return Branch().Score() == 4; }, 3));
    EXPECT_FALSE(Cog("Bottom").Collision().IsEnabled());
    // The two taps follow each other without waiting for the middle cog to arrive, so a cog may be
    // put back while the one before it is still sliding.
    TapOn(Cog("Middle").Collision());
    TapOn(Cog("Top").Collision());
    ASSERT_TRUE(app.RunUntil([&] { return Branch().Score() == 6; }, 5));
    EXPECT_FALSE(Near(Cog("Top").Object().Position(), topStart)) << "the game ends as the last one slides down";
    ASSERT_TRUE(app.RunUntil([&] { return Near(Cog("Top").Object().Position(), topStart); }, 5));
    // The bottom cog's insertion lasts 12, hence the longer limit than for the top one.
    ASSERT_TRUE(app.RunUntil([&] { return Near(Cog("Bottom").Object().Position(), bottomStart); }, 15))
        << "the first put back goes where the last came out from";
    Await(app, played);
    EXPECT_EQ(spoken.back(), "lock-game-outro");
}

TEST_F(LockGameTest, ALineOnTheLastMovesIsSaidToItsEndBeforeTheOutro) {
    Load();
    // Collects voice lines that were stopped outside a tap. A tap is allowed to cut a line short,
    // so stops that happen while tapping is set are left out.
    struct Cuts : Tracked {
        bool tapping = false;
        std::vector<std::string> lines;
    } cuts;
    AudioMixer::Current().stopped += Bind(&cuts, [&](const PlayingSound& sound) {
        if (sound.group == AudioGroup::Voice && !cuts.tapping)
            cuts.lines.push_back(sound.address);
    });
    // The flag stays up through the frame that TapOn steps, because the tap's effect may come in
    // that frame.
    const auto tap = [&](const Collider& collider) {
        cuts.tapping = true;
        TapOn(collider);
        cuts.tapping = false;
    };
    const Promise<> played = Branch().Play();
    ASSERT_TRUE(app.RunUntil([&] { return Trash(1).Collision().IsEnabled(); }, 30));
    tap(Trash(1).Collision());
    ASSERT_TRUE(app.RunUntil([&] { return Trash(2).Collision().IsEnabled(); }, 3));
    tap(Trash(2).Collision());
    tap(Trash(4).Collision());
    tap(Trash(3).Collision());
    ASSERT_TRUE(app.RunUntil([&] { return Cog("Top").Collision().IsEnabled(); }, 30));
    PhaseChanged();
    ASSERT_TRUE(app.RunUntil([&] { return !Cog("Bottom").IsMoving(); }, 20));

    // A wrong cog, and then the right ones at once, while the child still hears about the wrong one.
    tap(Cog("Top").Collision());
    ASSERT_TRUE(app.RunUntil([&] { return spoken.back() == "lock-mistake-first"; }, 3));
    // From here the test waits only until the next cog can be tapped, not for silence, so the game
    // is won as early as possible after the mistake line started.
    tap(Cog("Bottom").Collision());
    ASSERT_TRUE(app.RunUntil([&] { return Cog("Middle").Collision().IsEnabled(); }, 3));
    tap(Cog("Middle").Collision());
    ASSERT_TRUE(app.RunUntil([&] { return Cog("Top").Collision().IsEnabled(); }, 3));
    tap(Cog("Top").Collision());
    Await(app, played);
    EXPECT_EQ(spoken.back(), "lock-game-outro");
    // The outro must wait for the line before it: had it cut that line off, the stop would have
    // come outside a tap and been listed here.
    EXPECT_THAT(cuts.lines, testing::IsEmpty());
}

// The putting back may be armed before the last cog is out; a cog tapped then waits for its extraction to end before
// it goes back, instead of being torn between the panel and the pole.
TEST_F(LockGameTest, ACogTappedBackWhileStillComingOutWaitsForItsWayOut) {
    // Top 0 and bottom 2 make the cogs go back in the order they came out, so the slow bottom cog
    // is the last one wanted and may still be on its way.
    Load(0, 2);
    // The places on the pole fill from the bottom up, so the cog put back last, here the bottom
    // one, ends where the top one began.
    const Vec3 topStart = Cog("Top").Object().Position();
    const Promise<> played = Branch().Play();
    ASSERT_TRUE(app.RunUntil([&] { return Trash(1).Collision().IsEnabled(); }, 30));
    TapOn(Trash(1).Collision());
    TapOn(Trash(2).Collision());
    TapOn(Trash(3).Collision());
    TapOn(Trash(4).Collision());
    // The limit is short on purpose: the putting back has to open well before the bottom cog has
    // reached the panel.
    ASSERT_TRUE(app.RunUntil([&] { return Controller().NextOrder() == 0; }, 3));
    PhaseChanged();
    ASSERT_TRUE(Cog("Top").Collision().IsEnabled());
    // The top cog, out first, goes back first; the bottom one is still on its way to the panel meanwhile.
    TapOn(Cog("Top").Collision());
    TapOn(Cog("Middle").Collision());
    // Three cogs out and two back make 5. The bottom cog has already scored for coming out
    // although it is still moving.
    ASSERT_TRUE(app.RunUntil([&] { return Branch().Score() == 5; }, 5));
    // The case under test depends on this; with the cog at rest the next tap would be an ordinary
    // one.
    ASSERT_TRUE(Cog("Bottom").IsMoving());
    TapOn(Cog("Bottom").Collision());
    // The long limit covers the rest of the way out and then the insertion of 12.
    ASSERT_TRUE(app.RunUntil([&] { return !Cog("Bottom").IsMoving(); }, 40));
    EXPECT_TRUE(Near(Cog("Bottom").Object().Position(), topStart)) << "back on the pole, where the top one was";
    EXPECT_FALSE(Cog("Bottom").Collision().IsEnabled()) << "the way out does not finish after the way back";
    EXPECT_TRUE(app.Object("Game/Board/Bottom/OnPole").IsActive()) << "threaded on the pole";
    Await(app, played);
    EXPECT_EQ(Branch().Score(), 6);
}

TEST_F(LockGameTest, ALockWhoseCogsCannotAllBeFreedOrPutBackIsRefused) {
    // The orders become 1, 1 and 0, so two cogs share a place and none has order 2.
    EXPECT_THROW(Load(1, 0), ContentError) << "two cogs in one place of the order";
    // The orders become 2, 1 and 3, while three cogs use 0 to 2.
    EXPECT_THROW(Load(2, 3), ContentError) << "an order past the last";
}

} // namespace
} // namespace Ruridid::Story::MiniGames::LockGame
