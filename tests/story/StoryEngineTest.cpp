/*
 * Runs story engine components inside small scenes written as text and checks what a player would
 * see or hear. A test joins strings into a scene, loads it into the fixture's TestApp, steps
 * frames so that promises and animators can move on, then acts on the scene and reads the
 * components back by object name. The helper types replace real branches, highlights and games
 * with ones that record what was asked of them, and the fixture registers them before scene text
 * can name them.
 */
#include "app/Features.h"
#include "core/animation/BoolAnimator.h"
#include "core/async/Timeline.h"
#include "engine/audio/AudioMixer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "shell/audio/TovuAudio.h"
#include "story/engine/chapter/StoryChapter.h"
#include "story/engine/chapter/StoryFork.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/minigames/mosquito/StoryMosquitoGame.h"
#include "story/engine/objects/StoryGlow.h"
#include "story/engine/objects/StoryHero.h"
#include "story/engine/objects/StorySound.h"
#include "story/engine/objects/StoryTween.h"
#include "support/Await.h"
#include "support/TestApp.h"
#include "support/Touch.h"

namespace Ruridid::Story {
namespace {

/// A branch that counts its plays, and ends itself if told to.
class CountingBranch : public StoryScenarioBranch {
public:
    // The play is counted before the first suspension, so one that is cut off during the skipped
    // frame still shows in plays. The end comes a frame later, so a caller gets to see the branch
    // running before it is over.
    Promise<> Play() override {
        ++plays;
        co_await Timeline::SkipFrame();
        if (_ends)
            EndBranch();
    }

    int plays = 0;

private:
    // Filled from scene text through the description below: _ends: false makes a branch that can
    // be played again and again.
    bool _ends = true;

    BOOST_DESCRIBE_CLASS(CountingBranch, (StoryScenarioBranch), (), (), (_ends))
};

/// Remembers whether it was last asked to glow.
class RecordingHighlight : public StoryHighlight {
public:
    // The value is kept as it comes, with no fade, so a test can read the glow right after the
    // call that changed it.
    void SetVisible(bool value) override { visible = value; }
    bool visible = false;

    BOOST_DESCRIBE_CLASS(RecordingHighlight, (StoryHighlight), (), (), ())
};

/// Holds a line written in the scene.
class PhraseHolder : public Component {
public:
    // Described as a public member, so the loader can build the phrase from text nested under the
    // component.
    Ref<StoryPhrase> phrase;

    BOOST_DESCRIBE_CLASS(PhraseHolder, (Component), (phrase), (), ())
};

/// Binds as a chapter's installer does: the door by type, the stone by name, its phrases by their names, one of them
/// under another, and, if asked, an id that names no field.
class NamingInstaller : public Installer {
    void InstallBindings(Container& container) override {
        BindByType(container, _door);
        // An id is the field's name without its underscore, so stone picks _stone. With _wrongId
        // set, moon matches no field and loading the scene must fail. The list type is spelled out
        // in both arms because a bare braced list cannot be an operand of a conditional.
        BindByName(container, *this,
                   _wrongId ? std::initializer_list<std::string_view>{"stone", "moon"}
                            : std::initializer_list<std::string_view>{"stone"});
        // _greetingPhrase keeps its own name as its id, while the pair renames _oldPhrase, which
        // is then found as newPhrase and no longer as oldPhrase.
        BindPhrasesByName(container, *this, {{"oldPhrase", "newPhrase"}});
    }

    Ref<StoryClickableHighlightingObject> _door, _stone;
    Ref<StoryPhrase> _greetingPhrase, _oldPhrase;
    bool _wrongId = false;

    BOOST_DESCRIBE_CLASS(NamingInstaller, (Installer), (), (), (_door, _stone, _greetingPhrase, _oldPhrase, _wrongId))
};

/// Steps given in advance, for the score of a story game.
class ScriptedGameplay : public MiniGames::StoryMiniGameGameplay {
public:
    // A test must set total after loading the scene and before playing the branch, since the game
    // asks for it here.
    int Initialize() override { return total; }
    Promise<> StartGame() override { return {}; }
    // Rounds count from 1 and results from 0, so round 1 reads results[0]. Once the list is used
    // up a round scores 0, which leaves the score unchanged: with {1, 1, 1}, round 4 would give 0.
    Promise<int> PlayRound() override {
        ++rounds;
        co_await Timeline::SkipFrame();
        co_return rounds <= int(results.size()) ? results[size_t(rounds - 1)] : 0;
    }
    Promise<> FinishGame() override {
        finished = true;
        return {};
    }

    int total = 0, rounds = 0;
    std::vector<int> results;
    bool finished = false;

    BOOST_DESCRIBE_CLASS(ScriptedGameplay, (MiniGames::StoryMiniGameGameplay), (), (), ())
};

// The text ends inside the children list, so a piece added after it must start on a new line and
// be indented by two spaces to become a sibling of Skip. It is not passed through Format, hence
// its single braces.
constexpr std::string_view kScene = R"(
children:
  Camera: {at: [0, 0, -10], tag: MainCamera, Camera: {}, PhysicsRaycaster: {}}
  Audio: {TovuAudio: {}}
  Glow: {StoryGlowService: {_storyGlowFactory: .}, StoryGlowFactory: {}}
  Skip:
    Animator: {use: animators/pop-visible}
    BoolAnimator: {}
    StorySkipButton: {_visibleAnimator: ., _skipButton: Skip}
    Button: {}
)";

// Format fills in {0} and {1} and turns doubled braces into single ones. The box is 2 wide, so
// things at -4 and 4 cover x from -5 to -3 and from 3 to 5, and one tap cannot hit both. The
// collider starts disabled, leaving it to the engine to enable it when the thing is on offer.
std::string Thing(std::string_view name, float x) {
    return Format(R"(
  {0}:
    at: [{1}, 0]
    BoxCollider: {{enabled: false, size: [2, 2]}}
    Animator: {{use: animators/bounce, trigger: Click, state: Bouncing}}
    StoryClickAnimator: {{}}
    RecordingHighlight: {{}}
    StoryClickableHighlightingObject: {{_tapSound: Tap, _view: ., _highlight: .}}
    children:
      Tap: {{StorySoundTrigger: {{enabled: false}}}}
)",
                  name, x);
}

class StoryEngineTest : public testing::Test {
protected:
    StoryEngineTest()
        : app([](Registry& registry) {
              RegisterFeatures(registry);
              registry.Add<CountingBranch, RecordingHighlight, ScriptedGameplay, PhraseHolder, NamingInstaller>();
          }) {}

    // Returns the clickable component; Tap takes the object itself, which comes from app.Object.
    StoryClickableHighlightingObject& Object(std::string_view name) {
        return app.Get<StoryClickableHighlightingObject>(name);
    }
    bool Glows(std::string_view name) { return app.Get<RecordingHighlight>(name).visible; }

    TestApp app;
};

TEST_F(StoryEngineTest, AForkPlaysTheTappedBranchAndDropsItOnceItHasEnded) {
    // FrogBranch keeps the default and ends after one play, while StoneBranch does not end, so the
    // two show both outcomes of a choice.
    app.Load(std::string(kScene) + Thing("Frog", -4) + Thing("Stone", 4) + R"(
  FrogBranch: {CountingBranch: {}}
  StoneBranch: {CountingBranch: {_ends: false}}
  Fork: {StoryScenarioFork: {_pairs: [[Frog, FrogBranch], [Stone, StoneBranch]]}}
)");
    app.Step(2);
    auto& fork = app.Get<StoryScenarioFork>("Fork");

    // A remark that does not end stays on offer; the object that was not tapped goes dark but stays tappable.
    Promise<Ref<StoryScenarioBranch>> choice = fork.ChooseBranch();
    app.Step(2);
    EXPECT_TRUE(Glows("Frog") && Glows("Stone"));
    Tap(app.Object("Stone"));
    // Addresses are compared, so the choice must yield the very branch paired with the stone in
    // the scene.
    EXPECT_EQ(Await(app, choice).Get(), &app.Get<StoryScenarioBranch>("StoneBranch"));
    EXPECT_FALSE(Glows("Frog"));
    EXPECT_TRUE(app.Get<Collider>("Frog").IsEnabled());
    EXPECT_FALSE(app.Get<Collider>("Stone").IsEnabled());
    EXPECT_EQ(fork.BranchesRelated().size(), 2u);

    choice = fork.ChooseBranch();
    app.Step(2);
    Tap(app.Object("Frog"));
    Await(app, choice);
    // The frog's branch has ended and left the fork, but its object is still listed among the
    // clickable ones below.
    EXPECT_EQ(fork.BranchesRelated().size(), 1u);
    EXPECT_FALSE(fork.AllBranchesEnded());
    EXPECT_EQ(fork.ClickableObjects().size(), 2u);

    // The frog has left the fork: a tap on it now does nothing.
    choice = fork.ChooseBranch();
    app.Step(2);
    Tap(app.Object("Frog"));
    // Thirty frames give a wrongly accepted tap ample time to complete the choice before it is
    // checked.
    app.Step(30);
    EXPECT_FALSE(choice.IsCompleted());
    Tap(app.Object("Stone"));
    Await(app, choice);
    // The stone was chosen first and third, the frog only second.
    EXPECT_EQ(app.Get<CountingBranch>("StoneBranch").plays, 2);
    EXPECT_EQ(app.Get<CountingBranch>("FrogBranch").plays, 1);
}

TEST_F(StoryEngineTest, AWaitCutOffAtAnyStepLeavesNoGlow) {
    app.Load(std::string(kScene) + Thing("Frog", 0));
    app.Step(2);
    StoryClickableHighlightingObject& frog = Object("Frog");
    // The two cut-off points: -1 stands for no tap at all, so the wait is cancelled while still on
    // offer, and 3 cancels it three frames after the tap, while the tap is still being answered.
    for (const int framesAfterTap : {-1, 3}) {
        frog.ResetHighlight();
        PromiseCancellationToken token;
        Promise<> wait = frog.WaitActivate();
        wait.WithToken(token);
        app.Step(2);
        if (framesAfterTap >= 0) {
            Tap(app.Object("Frog"));
            app.Step(framesAfterTap);
        }
        // The glow has to be on just before the cancel, or finding it off afterwards would prove
        // nothing.
        ASSERT_TRUE(Glows("Frog"));
        token.Cancel();
        // No frame is stepped after the cancel, so the glow must go out within the call to Cancel
        // itself.
        EXPECT_FALSE(Glows("Frog")) << "cut off " << framesAfterTap << " frames after the tap";
        EXPECT_FALSE(frog.IsWaiting());
    }
}

TEST_F(StoryEngineTest, ALineThatIsCutOffPutsTheSpeakerBackAndFallsSilent) {
    // The line is given a length of 3 seconds, far more than the seven frames stepped below at any
    // usual frame rate. The silence checked at the end therefore comes from the cancel and not
    // from the line running out.
    Assets::Current().Provide("voice/test/line.ogg", "", {{"seconds", "3"}});
    app.Load(std::string(kScene) + R"(
  Hero:
    StoryHeroSpeaker: {_voiceBubble: Bubble}
    PhraseHolder: {phrase: {_voice: voice/test/line}}
    children:
      Bubble: {Animator: {use: animators/pop-visible}, BoolAnimator: {}, StoryVoiceBubble: {_animator: .}}
)");
    const Ref<StoryPhrase> line = app.Get<PhraseHolder>("Hero").phrase;
    auto& speaker = app.Get<StoryHeroSpeaker>("Hero");

    PromiseCancellationToken token;
    Promise<> speaking = speaker.Phrase(line);
    speaking.WithToken(token);
    app.Step(5);
    EXPECT_TRUE(app.Get<BoolAnimator>("Bubble").BoolValue());
    EXPECT_TRUE(app.Get<BoolAnimator>("Skip").BoolValue());
    EXPECT_FALSE(AudioMixer::Current().Playing().empty());

    token.Cancel();
    app.Step(2);
    EXPECT_FALSE(app.Get<BoolAnimator>("Bubble").BoolValue());
    EXPECT_FALSE(app.Get<BoolAnimator>("Skip").BoolValue());
    EXPECT_TRUE(AudioMixer::Current().Playing().empty());
    // The cancelled line must also take its handler off the skip button, or a later click would
    // reach a line that is already over.
    EXPECT_FALSE(app.Object("Skip").Get<Button>().click.HasHandlers());
}

TEST_F(StoryEngineTest, AChaptersInstallerBindsByTypeAndByTheNamesOfItsFields) {
    // Only the chapter's piece goes through Format, so only its braces are doubled. The two scenes
    // differ in _wrongId alone, which ties the error expected at the end to the unknown id.
    const auto scene = [](bool wrongId) {
        return std::string(kScene) + Thing("Door", -4) + Thing("Stone", 4) +
               Format(R"(
  Chapter:
    Scope: {{}}
    NamingInstaller: {{_door: Door, _stone: Stone, _greetingPhrase: {{}}, _oldPhrase: {{}}, _wrongId: {0}}}
)",
                      wrongId ? "true" : "false");
    };
    app.Load(scene(false));
    const Container& container = app.Object("Chapter").GetContainer();
    // Door and Stone have the same type, yet a lookup without an id finds just the door, since the
    // stone was bound under a name.
    EXPECT_EQ(container.TryResolve<StoryClickableHighlightingObject>(), &Object("Door"));
    EXPECT_EQ(container.TryResolve<StoryClickableHighlightingObject>("stone"), &Object("Stone"));
    EXPECT_NE(container.TryResolve<StoryPhrase>("greetingPhrase"), nullptr);
    EXPECT_NE(container.TryResolve<StoryPhrase>("newPhrase"), nullptr);
    EXPECT_EQ(container.TryResolve<StoryPhrase>("oldPhrase"), nullptr) << "bound only under its other id";

    EXPECT_THROW(app.Load(scene(true)), ContentError);
}

TEST_F(StoryEngineTest, AStoryGameIsWonOnlyWhenItsScoreMeetsTheTotalExactly) {
    struct Case {
        int total;
        std::vector<int> results;
        int roundsToWin;
    };
    // Stepping past the total does not win; a score below zero leaves the bar alone until it is back.
    for (const Case& test : {Case{3, {1, 1, 1}, 3}, Case{2, {3, -5, 1, 3}, 4}, Case{0, {}, 1}}) {
        // Loading anew for each case gives a fresh gameplay, whose rounds and finished start from
        // zero.
        app.Load(std::string(kScene) + R"(
  Game:
    Animator: {use: animators/fade-visible}
    BoolAnimator: {}
    ScriptedGameplay: {}
    StoryMiniGameBranch: {_animator: ., _measure: Bar, _gameplay: ., _showSound: Show, _hideSound: Hide}
    children:
      Bar: {StoryMiniGameMeasure: {}}
      Show: {StorySoundTrigger: {enabled: false}}
      Hide: {StorySoundTrigger: {enabled: false}}
)");
        auto& gameplay = app.Get<ScriptedGameplay>("Game");
        gameplay.total = test.total;
        gameplay.results = test.results;
        auto& branch = app.Get<MiniGames::StoryMiniGameBranch>("Game");
        Await(app, branch.Play());
        EXPECT_EQ(gameplay.rounds, test.roundsToWin) << "total " << test.total;
        EXPECT_TRUE(gameplay.finished && branch.IsEnded());
    }
}

TEST_F(StoryEngineTest, MosquitoesOfAGroupSpeedUpAsTheyAreCaught) {
    using namespace MiniGames::MosquitoGame;
    std::string mosquitoes;
    // Places the four at x -1.5, -0.5, 0.5 and 1.5, inside the group's width of 4. Each piece
    // begins with a line break and is indented deeply enough to fall under the group's own
    // children.
    for (int i = 0; i < 4; ++i)
        mosquitoes += Format(R"(
      M{0}:
        at: [{1}, 2]
        CircleCollider: {{radius: 0.5}}
        Sprite: {{}}
        StoryMiniGameClickHandler: {{}}
        StoryMosquitoGameMosquitoMovement: {{}}
        Animator: {{states: {{Flying: {{}}, Run: {{trigger: Run, seconds: 0.1, next: Flying}}}}}}
        TriggerAnimator: {{}}
        StoryMosquitoGameMosquito: {{_clickHandler: ., _movement: ., _animator: ., _renderer: ., _collider: .}}
)",
                             i, -1.5f + float(i));
    app.Load(std::string(kScene) + R"(
  Group:
    StoryMosquitoGameGroupBounds: {_width: 4, _height: 2}
    StoryMosquitoGameMosquitoGroup: {_bounds: ., _mosquitos: "Group/*"}
    children:)" +
             mosquitoes);
    auto& group = app.Get<StoryMosquitoGameMosquitoGroup>("Group");
    const Rect rect = app.Get<StoryMosquitoGameGroupBounds>("Group").GetRect();
    EXPECT_EQ(rect.min, Vec2(-2, 1));
    EXPECT_EQ(rect.max, Vec2(2, 3));

    group.Initialize();
    for (const auto& mosquito : group.Mosquitos())
        EXPECT_FLOAT_EQ(mosquito->Movement().speed, -3);
    // With two of the four caught, those left go from -3 to -6. The turn then flips only the sign,
    // giving 6, while the first one caught keeps the -3 it had.
    group.Mosquitos()[0]->Catch();
    group.Mosquitos()[1]->Catch();
    EXPECT_FLOAT_EQ(group.Mosquitos()[2]->Movement().speed, -6);
    group.ChangeDirection();
    EXPECT_FLOAT_EQ(group.Mosquitos()[3]->Movement().speed, 6);
    EXPECT_FLOAT_EQ(group.Mosquitos()[0]->Movement().speed, -3) << "a caught mosquito is left out of the turn";
}

TEST_F(StoryEngineTest, ALayeredTweenLeavesHeroesOutAndScalesARootAsOnePiece) {
    app.Load(R"(
children:
  Audio: {TovuAudio: {}}
  Default: {StoryTweenHint: {}}
  Picture:
    children:
      Back:
        StoryTweenLayer: {_order: 2}
        children:
          Hill: {Sprite: {}, StoryTweenHint: {_storyTweenType: fade}}
          Hero: {StoryHero: {}, children: {Face: {Sprite: {}}}}
      Front:
        StoryTweenLayer: {_order: 1}
        children:
          House: {StoryTweenRoot: {}, scale: 2, children: {Door: {Sprite: {}}}}
)");
    // Building the tween hides the picture at once: the checks below run before a frame is
    // stepped.
    StoryTween tween(&app.Object("Picture"), app.Get<StoryTweenHint>("Default"));
    EXPECT_EQ(app.Get<Sprite>("Hill").color.a, 0);
    EXPECT_EQ(app.Object("House").LocalScale(), Vec3(0));
    EXPECT_EQ(app.Object("Door").LocalScale(), Vec3(1)) << "a sprite under a root is not tweened by itself";
    EXPECT_EQ(app.Get<Sprite>("Face").color.a, 1) << "a hero is left as it is";
    EXPECT_EQ(app.Object("Face").LocalScale(), Vec3(1));

    Await(app, tween.SetVisibleAsync(true));
    EXPECT_EQ(app.Get<Sprite>("Hill").color.a, 1);
    // The house returns to the scale of 2 written in the scene, not to 1, so the tween has to
    // remember where it started.
    EXPECT_EQ(app.Object("House").LocalScale(), Vec3(2));
}

} // namespace
} // namespace Ruridid::Story
