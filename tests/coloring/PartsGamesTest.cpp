/*
 * Plays the games that paint a picture part by part, from the factory's copy of a template to the
 * finished round. A game test enters its scenario joined with kGame, whose objects the scenario
 * names, then counts bus events while PaintAll hands taps to the controller. The other tests run
 * the import hooks through the factory, or enter whole scenes by name and check their syllables,
 * parts and touch hints.
 */
#include "coloring/palette/PaletteView.h"
#include "coloring/scenarios/ColoringPartsScenarios.h"
#include "engine/physics/Collider.h"
#include "engine/render/View.h"
#include "engine/text/Text.h"
#include "minigames/MinigameFixture.h"
#include "support/Await.h"

namespace Ruridid::Coloring {
namespace {

/// A picture of three parts, two of them of one colour, each with a title and a tap target.
constexpr std::string_view kPicture = R"(
Picture: {parts: [Wall, Roof, Door]}
children:
  Wall: {at: [-3, 0], BoxCollider: {size: [2, 2]}, PicturePart: {colorName: wall, sourceColor: gold, _collider2d: ., _textMesh: Title}, children: {Title: {active: false, Text: {box: [60, 40]}}}}
  Roof: {at: [0, 0], BoxCollider: {size: [2, 2]}, PicturePart: {colorName: roof, sourceColor: red, _collider2d: ., _textMesh: Title}, children: {Title: {active: false, Text: {box: [60, 40]}}}}
  Door: {at: [3, 0], BoxCollider: {size: [2, 2]}, PicturePart: {colorName: wall, sourceColor: gold, _collider2d: ., _textMesh: Title}, children: {Title: {active: false, Text: {box: [90, 40]}}}}
)";

/// The parts of a game of them: its factory and controller, a tray of one well and a transition.
constexpr std::string_view kGame = R"(
children:
  Pictures: {ColoringPictureFactory: {_groupName: templates}}
  Tray:
    PaletteView: {_colorButtonLayout: .}
    ColorButtonSingleLayout: {_colorButtonFactory: .}
    ColorButtonFactory: {_colorButtonPrefab: Paint, _buttonRoot: .}
    children:
      Paint: {active: false, use: templates/coloring/paint}
  Controller: {PictureController: {_paletteView: Tray}}
)";

class PartsGamesTest : public MinigameFixture {
protected:
    // The templates have to be provided before a test enters its game. The two names with a letter
    // are what the formats test-{0} and test-{0}-picture give for the lesson "м".
    PartsGamesTest() {
        Assets::Current().Provide("templates/test-house.yaml", std::string(kPicture));
        Assets::Current().Provide("templates/test-м.yaml", std::string(kPicture));
        Assets::Current().Provide("templates/test-м-picture.yaml", std::string(kPicture));
    }

    // Counts start at the subscription, so this is called after Enter and before the first tap.
    void Listen() {
        Bus().Subscribe<SuccessArgs>(Bind(this, [this] { ++successes; }));
        Bus().Subscribe<MistakeArgs>(Bind(this, [this] { ++mistakes; }));
        Bus().Subscribe<CompleteRoundArgs>(Bind(this, [this] { ++rounds; }));
    }

    PictureController& Controller() const { return The<PictureController>(); }

    /// Paints every part of the chosen colours, one tap at a time, and taps a closed part first when asked.
    void PaintAll(bool tapAWrongPartFirst) {
        // Frames run until a colour is chosen, since no part is open to a tap before that. A
        // failed ASSERT here leaves this helper but not the test that called it.
        ASSERT_TRUE(app.RunUntil([&] { return Controller().GetPaletteView().SelectedButton(); }));
        // An empty list of colliders is what a tap on a closed part amounts to, as the colliders
        // of closed parts are disabled.
        if (tapAWrongPartFirst)
            Controller().ElementRaycasterOnFind({0, 0}, {});
        // The list is read anew for each tap, because finishing one colour opens the parts of
        // another. Here the two wall parts and the roof take three rounds of the loop.
        while (!Controller().PartsToPaint().empty()) {
            PicturePart* open = nullptr;
            for (PicturePart* part : Controller().PartsToPaint())
                if (part->Collider2d()->IsEnabled())
                    open = part;
            // Without an enabled collider no tap could shorten the list, so the test stops here
            // rather than use a null part.
            ASSERT_TRUE(open);
            // The controller takes screen points, so the middle of the part is projected first.
            const Vec3 screen = View::Current().WorldToScreen(open->Object().Position());
            Controller().ElementRaycasterOnFind(Vec2(screen), {Ref<Collider>(open->Collider2d())});
            app.Step();
        }
    }

    int successes = 0, mistakes = 0, rounds = 0;
};

TEST_F(PartsGamesTest, TheSyllableGameNamesEachColourOnceAndCountsEveryWrongTap) {
    // Of the three picture names the fixture provides test-house, and the checks below read its
    // wall and roof parts.
    Enter(R"(
ColoringSyllablesScenario:
  _pictureFactory: Pictures
  _pictureController: Controller
  _pictures: [test-none, test-house, test-none]
  _syllableList: [МА, МУ, МО]
  _taskSpeaker: Speaker
)" + std::string(kGame));
    Listen();
    const Picture& picture = *The<ColoringSyllablesScenario>().CurrentPicture();
    const std::string wall = picture.GetParts("wall")[0]->TextMesh()->text;
    // Wall and Door are both named "wall" in the template, so they must carry one syllable, while
    // the roof needs another.
    EXPECT_EQ(picture.GetParts("wall")[1]->TextMesh()->text, wall);
    EXPECT_NE(picture.GetParts("roof")[0]->TextMesh()->text, wall);
    // The template has its titles inactive, so an active one shows that the game switched it on.
    EXPECT_TRUE(picture.GetParts("roof")[0]->TextMesh()->Object().IsActive());
    EXPECT_EQ(Controller().GetPaletteView().GetButton("wall")->TextMesh()->text, wall);
    PaintAll(true);
    EXPECT_EQ(mistakes, 1) << "every wrong tap counts here";
    // Successes are counted by part and not by colour: three parts of two colours make three.
    EXPECT_EQ(successes, 3);
    EXPECT_TRUE(app.RunUntil([&] { return rounds == 1; }));
}

TEST_F(PartsGamesTest, TheLettersGamePaintsTheLetterAndThenItsPicture) {
    // The pieces form one YAML text. kGame ends inside its children mapping and Turn is indented
    // to continue it, so Turn must come straight after kGame; the scenario's own fields must come
    // before it.
    Enter(R"(
ColoringLettersScenario:
  _pictureFactory: Pictures
  _pictureController: Controller
  _transition: Turn
  _prefabNameFormat: "{0}"
  _letterNameFormat: "test-{0}"
  _pictureNameFormat: "test-{0}-picture"
  _taskSpeaker: Speaker
)" + std::string(kGame) +
              R"(
  Turn:
    ColoringTransitionAnimator: {_animator: ., _disablePage: Parked, _prevPage: Leaving, _nextPage: Coming}
    TriggerAnimator: {}
    Animator: {states: {Idle: {}, Run: {trigger: Run, seconds: 0.3, next: Idle}}}
    children:
      Parked: {active: false}
      Leaving: {}
      Coming: {}
)",
          Lesson({"м"}));
    Listen();
    ASSERT_EQ(The<ColoringLettersScenario>().Pictures().size(), 2u);
    PaintAll(true);
    EXPECT_EQ(mistakes, 0) << "the letters game counts no mistakes";
    // The second picture is painted after the first round has been counted, so the three successes
    // of each picture add up to the six expected below.
    ASSERT_TRUE(app.RunUntil([&] { return rounds == 1; }));
    PaintAll(false);
    ASSERT_TRUE(app.RunUntil([&] { return rounds == 2; }));
    EXPECT_EQ(successes, 6);
    // Parked is the animator's _disablePage, so the painted letter has been moved out of the page
    // on show.
    EXPECT_EQ(The<ColoringLettersScenario>().Pictures()[0]->Object().Parent()->Name(), "Parked");
}

/// A picture as the import leaves it: records and hooks, but no list of parts and no colours on them.
constexpr std::string_view kImported = R"(
Picture: {}
PictureImporter: {_picture: .}
ColoringImportData:
  _palette: {type: TovuColoringPalette, _colors: [{name: sky, color: blue}, {name: leaf, color: green}]}
  _parts: [Leaf, Sky]
  _importers: [.]
children:
  Sky:
    PicturePart: {_spriteColorFill: Fill}
    PicturePartImporter: {_picturePart: .}
    ColoringImportPartData: {_sourceArea: {_colorId: 0}, _importers: [.]}
    children: {Fill: {Sprite: {}, AtlasPiece: {_atlas: ui/rounded-small, _rect: [2, 3, 20, 10]}}}
  Leaf:
    PicturePart: {}
    PicturePartImporter: {_picturePart: .}
    ColoringImportPartData: {_sourceArea: {_colorId: 1}, _importers: [.]}
)";

TEST_F(PartsGamesTest, TheFactoryRunsTheImportHooksOfEachCopyAndAPieceOutsideItsAtlasIsAnError) {
    Assets::Current().Provide("templates/test-imported.yaml", std::string(kImported));
    std::string outside(kImported);
    // 14 is the length of the text replaced, so both must follow a change of the rectangle in
    // kImported. If the text were not found, replace would throw.
    outside.replace(outside.find("[2, 3, 20, 10]"), 14, "[2, 3, 2000, 10]");
    Assets::Current().Provide("templates/test-outside.yaml", outside);
    // No line break is needed between the two, as kGame begins with one.
    Enter("StubGame: {}" + std::string(kGame));
    auto& factory = The<ColoringPictureFactory>();

    // The factory is asked for a .prefab name and finds the .yaml template under its group
    // "templates".
    const Ref<Picture> picture = Await(app, factory.InstantiateAsync("test-imported.prefab", {}));
    ASSERT_EQ(picture->parts.size(), 2u);
    // The children stand as Sky, Leaf and the records as Leaf, Sky, so this tells the two orders
    // apart.
    EXPECT_EQ(picture->parts[0]->Object().Name(), "Leaf") << "in the order of the records";
    // Sky has _colorId 0, the first entry of the palette's _colors.
    EXPECT_EQ(picture->parts[1]->colorName, "sky");
    const auto& image = picture->parts[1]->SpriteColorFill()->image;
    ASSERT_TRUE(image);
    EXPECT_EQ(image->PixelSize(), Vec2(20, 10));
    EXPECT_EQ(image->Size(), Vec2(0.2f, 0.1f)) << "a hundred of the atlas's pixels to a unit";
    // A width of 2000 leaves the atlas, yet the copy still arrives with both its parts; the
    // failure shows up among the app's errors and not as an exception from Await.
    const Ref<Picture> outsider = Await(app, factory.InstantiateAsync("test-outside.prefab", {}));
    EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(testing::HasSubstr("lies outside ui/rounded-small")));
    EXPECT_FALSE(outsider->parts[1]->SpriteColorFill()->image) << "shows nothing rather than another piece";
}

TEST_F(PartsGamesTest, TheScenesGiveEveryColourOfTheirPictureASyllableOfItsOwn) {
    for (const std::string scene : {"coloring-parts-syllables", "coloring-parts-audition"}) {
        SCOPED_TRACE(scene);
        EnterScene(scene, Lesson());
        const Picture& picture = *World::Current().Find<ColoringPartsSyllablesBase>()->CurrentPicture();
        // A set drops repeats, so a syllable used for two colours makes it smaller than the list
        // of colours.
        std::set<std::string> titles;
        for (const std::string& name : picture.GetColorNames())
            titles.insert(picture.GetParts(name).front()->TextMesh()->text);
        EXPECT_EQ(titles.size(), picture.GetColorNames().size());
        // With no colours at all the comparison above would hold as 0 == 0, so a lower bound is
        // needed too.
        EXPECT_GE(picture.GetColorNames().size(), 4u) << "the picture is no blank";
    }
}

TEST_F(PartsGamesTest, TheLettersSceneShowsThePartsOfBothPicturesAndPointsAtTheLargestTitle) {
    EnterScene("coloring-parts-letters", Lesson({"ж"}));
    const auto& pictures = The<ColoringLettersScenario>().Pictures();
    ASSERT_EQ(pictures.size(), 2u);
    for (const auto& picture : pictures)
        EXPECT_FALSE(picture->parts.empty());
    std::vector<Vec3> pointedAt;
    // Subscribed before the wait below, so that hints given while the first colour is being chosen
    // are caught.
    Bus().Subscribe<RunTouchHintArgs>(
        Bind(this, [&](const RunTouchHintArgs& hint) { pointedAt.push_back(hint.target->Position()); }));
    ASSERT_TRUE(app.RunUntil([&] { return Controller().GetPaletteView().SelectedButton(); }));
    ASSERT_FALSE(pointedAt.empty());
    // The latest hint counts, and it aims at the title's object, not at the part that owns it.
    EXPECT_EQ(pointedAt.back(), Controller().GetHintPart()->TextMesh()->Object().Position());
}

} // namespace
} // namespace Ruridid::Coloring
