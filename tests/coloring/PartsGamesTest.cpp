#include "coloring/palette/PaletteView.h"
#include "coloring/scenarios/ColoringPartsScenarios.h"
#include "engine/physics/Collider.h"
#include "engine/render/View.h"
#include "engine/text/Text.h"
#include "minigames/MinigameFixture.h"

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
    PartsGamesTest() {
        Assets::Current().Provide("templates/test-house.yaml", std::string(kPicture));
        Assets::Current().Provide("templates/test-м.yaml", std::string(kPicture));
        Assets::Current().Provide("templates/test-м-picture.yaml", std::string(kPicture));
    }

    void Listen() {
        Bus().Subscribe<SuccessArgs>(Bind(this, [this] { ++successes; }));
        Bus().Subscribe<MistakeArgs>(Bind(this, [this] { ++mistakes; }));
        Bus().Subscribe<CompleteRoundArgs>(Bind(this, [this] { ++rounds; }));
    }

    PictureController& Controller() const { return The<PictureController>(); }

    /// Paints every part of the chosen colours, one tap at a time, and taps a closed part first when asked.
    void PaintAll(bool tapAWrongPartFirst) {
        ASSERT_TRUE(app.RunUntil([&] { return Controller().GetPaletteView().SelectedButton(); }));
        if (tapAWrongPartFirst)
            Controller().ElementRaycasterOnFind({0, 0}, {});
        while (!Controller().PartsToPaint().empty()) {
            PicturePart* open = nullptr;
            for (PicturePart* part : Controller().PartsToPaint())
                if (part->Collider2d()->IsEnabled())
                    open = part;
            ASSERT_TRUE(open);
            const Vec3 screen = View::Current().WorldToScreen(open->Object().Position());
            Controller().ElementRaycasterOnFind(Vec2(screen), {Ref<Collider>(open->Collider2d())});
            app.Step();
        }
    }

    int successes = 0, mistakes = 0, rounds = 0;
};

TEST_F(PartsGamesTest, TheSyllableGameNamesEachColourOnceAndCountsEveryWrongTap) {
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
    EXPECT_EQ(picture.GetParts("wall")[1]->TextMesh()->text, wall);
    EXPECT_NE(picture.GetParts("roof")[0]->TextMesh()->text, wall);
    EXPECT_TRUE(picture.GetParts("roof")[0]->TextMesh()->Object().IsActive());
    EXPECT_EQ(Controller().GetPaletteView().GetButton("wall")->TextMesh()->text, wall);
    PaintAll(true);
    EXPECT_EQ(mistakes, 1) << "every wrong tap counts here";
    EXPECT_EQ(successes, 3);
    EXPECT_TRUE(app.RunUntil([&] { return rounds == 1; }));
}

TEST_F(PartsGamesTest, TheLettersGamePaintsTheLetterAndThenItsPicture) {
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
    ASSERT_TRUE(app.RunUntil([&] { return rounds == 1; }));
    PaintAll(false);
    ASSERT_TRUE(app.RunUntil([&] { return rounds == 2; }));
    EXPECT_EQ(successes, 6);
    EXPECT_EQ(The<ColoringLettersScenario>().Pictures()[0]->Object().Parent()->Name(), "Parked");
}

} // namespace
} // namespace Ruridid::Coloring
