#include "story/engine/minigames/map/StoryMapGame.h"
#include "app/Features.h"
#include "core/animation/BoolAnimator.h"
#include "engine/audio/AudioMixer.h"
#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryGlow.h"
#include "support/TestApp.h"
#include "support/Touch.h"

namespace Ruridid::Story::MiniGames::MapGame {
namespace {

/// Remembers whether it was last asked to glow.
class MapTestHighlight : public StoryHighlight {
public:
    void SetVisible(bool value) override { visible = value; }
    bool visible = false;

    BOOST_DESCRIBE_CLASS(MapTestHighlight, (StoryHighlight), (), (), ())
};

std::string Piece(std::string_view name, float x, float y, std::string_view kind) {
    const bool tool = kind == "MapTool";
    return Format(R"(
  {0}:
    at: [{1}, {2}]
    BoxCollider: {{size: [1, 1]}}
    Animator: {{parameters: {{Visible: false}}, states: {{Hidden: {{}}, Visible: {{when: Visible, to: {{Hidden: not Visible}}}}}}}}
    BoolAnimator: {{}}
    {3}: {{_animator: .{4}}}
{5})",
                  name, x, y, kind, tool ? ", _highlight: ." : ", _wrongClickAnimator: Shake",
                  tool ? "    MapTestHighlight: {}\n"
                       : "    children: {Shake: {Animator: {use: animators/shake}, TriggerAnimator: {}}}\n");
}

/// A pen that mends two lines, glue that mends one tear, and a ruler that has nothing to mend.
std::string Scene() {
    std::string scene = R"(
children:
  Camera: {at: [0, 0, -10], tag: MainCamera, Camera: {}, PhysicsRaycaster: {}}
  Audio: {TovuAudio: {}}
  Glow: {StoryGlowService: {_storyGlowFactory: .}, StoryGlowFactory: {}}
  Hero: {StoryHero: {}}
  Comments: {StoryMiniGameCommentProvider: {_speaker: Hero}}
  Repair: {StorySoundTrigger: {enabled: false, _sound: sfx/brush}}
  Game:
    StoryMapGameGameplay:
      _commentProvider: Comments
      _markRepairSound: Repair
      _relations:
        - {_tool: Pen, _marks: [Line1, Line2]}
        - {_tool: Glue, _marks: [Tear]}
        - {_tool: Ruler, _marks: []}
)";
    scene += Piece("Pen", -4, -3, "MapTool") + Piece("Glue", 0, -3, "MapTool") + Piece("Ruler", 4, -3, "MapTool");
    scene += Piece("Line1", -4, 2, "MapMark") + Piece("Line2", -1, 2, "MapMark") + Piece("Tear", 3, 2, "MapMark");
    return scene;
}

class StoryMapGameTest : public testing::Test {
protected:
    StoryMapGameTest()
        : app([](Registry& registry) {
              RegisterFeatures(registry);
              registry.Add<MapTestHighlight>();
          }) {
        app.Load(Scene());
    }

    StoryMapGameGameplay& Game() { return app.Get<StoryMapGameGameplay>("Game"); }
    bool Picked(std::string_view name) { return app.Get<BoolAnimator>(name).BoolValue(); }
    bool Glows(std::string_view name) { return app.Get<MapTestHighlight>(name).visible; }
    std::string Active() { return Game().ActiveTool() ? Game().ActiveTool()->Object().Name() : ""; }

    /// Plays one round, tapping `name` once the round is armed; gives the round's result.
    int Round(std::string_view name) {
        Promise<int> round = Game().PlayRound();
        app.Step(2);
        Tap(app.Object(name));
        EXPECT_TRUE(app.RunUntil([&] { return round.IsCompleted(); })) << "the round to take " << name;
        return round.IsCompleted() ? round.GetResult() : -1;
    }

    TestApp app;
};

TEST_F(StoryMapGameTest, ToolsArePickedAndRetiredAsTheirMarksAreMended) {
    EXPECT_EQ(Game().Initialize(), 3) << "a tool with nothing to mend adds nothing";

    // The first round picks up the first tool by itself; a mark of another tool is not armed.
    Promise<int> round = Game().PlayRound();
    app.Step(2);
    EXPECT_EQ(Active(), "Pen");
    EXPECT_TRUE(Picked("Pen") && Glows("Pen"));
    Tap(app.Object("Tear"));
    app.Step(5);
    EXPECT_FALSE(round.IsCompleted());
    EXPECT_FALSE(Picked("Tear"));
    Tap(app.Object("Line2"));
    ASSERT_TRUE(app.RunUntil([&] { return round.IsCompleted(); }));
    EXPECT_EQ(round.GetResult(), 1);
    EXPECT_TRUE(Picked("Line2")) << "a mended mark shows itself mended";

    // Another tool puts the first one down and scores nothing; the tool in hand again changes nothing.
    EXPECT_EQ(Round("Glue"), 0);
    EXPECT_EQ(Active(), "Glue");
    EXPECT_FALSE(Picked("Pen") || Glows("Pen"));
    EXPECT_EQ(Round("Glue"), 0);
    EXPECT_EQ(Active(), "Glue");

    // Mending a tool's last mark puts it away for good; the next round takes the first tool still in play.
    EXPECT_EQ(Round("Tear"), 1);
    EXPECT_EQ(Active(), "");
    EXPECT_FALSE(Picked("Glue") || Glows("Glue"));
    EXPECT_EQ(Round("Line1"), 1);
    EXPECT_EQ(Active(), "");

    // The ruler, with nothing to mend, stays in play to the end.
    std::vector<std::string> left;
    for (const auto& tool : Game().Tools())
        left.push_back(tool->Object().Name());
    EXPECT_EQ(left, std::vector<std::string>{"Ruler"});
    for (const auto& relation : Game().Relations())
        EXPECT_TRUE(relation.Marks().empty());
    EXPECT_EQ(app.Get<Animator>("Tear/Shake").GetCurrentStateName(), "Idle") << "a tap out of turn shakes nothing";
}

TEST_F(StoryMapGameTest, AMendedMarkIsNeverArmedAgain) {
    Game().Initialize();
    EXPECT_EQ(Round("Line1"), 1);
    Promise<int> round = Game().PlayRound();
    app.Step(2);
    Tap(app.Object("Line1"));
    app.Step(5);
    EXPECT_FALSE(round.IsCompleted()) << "the mended line takes no tap";
    Tap(app.Object("Line2"));
    ASSERT_TRUE(app.RunUntil([&] { return round.IsCompleted(); }));
    EXPECT_EQ(round.GetResult(), 1);
    EXPECT_EQ(Active(), "") << "the pen has nothing left to mend";
}

} // namespace
} // namespace Ruridid::Story::MiniGames::MapGame
