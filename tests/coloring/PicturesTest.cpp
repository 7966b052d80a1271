/*
 * Tests the pieces beneath the part games without a scenario: the palette and controller of a
 * picture, its importer, the fill palette and the naming rules. The fixture loads one picture,
 * initialises its controller and records the outcome of each tap. A test selects the picture
 * first, may start Run to get a promise of the finished painting, and then sends taps through
 * Press.
 */
#include "app/Features.h"
#include "coloring/palette/PaletteView.h"
#include "coloring/pictures/ColoringImport.h"
#include "coloring/pictures/PictureController.h"
#include "engine/physics/Collider.h"
#include "engine/render/View.h"
#include "engine/text/Text.h"
#include "shell/ui/Transliteration.h"
#include "support/TestApp.h"

namespace Ruridid::Coloring {
namespace {

/// A picture of four parts named B, A, B and C, the two B ones overlapping, and a palette of one paint well.
constexpr std::string_view kPicture = R"(
children:
  Camera: {tag: MainCamera}
  Palette:
    PaletteView: {_colorButtonLayout: .}
    ColorButtonSingleLayout: {_colorButtonFactory: .}
    ColorButtonFactory: {_colorButtonPrefab: Paint, _buttonRoot: .}
    children:
      Paint: {active: false, use: templates/coloring/paint}
  Controller: {PictureController: {_paletteView: Palette}}
  Picture:
    Picture: {parts: [Parts/B1, Parts/A, Parts/B2, Parts/C]}
    children:
      Parts:
        children:
          B1: {at: [0, 0], BoxCollider: {size: [2, 2]}, PicturePart: {colorName: B, sourceColor: red, _collider2d: ., _textMesh: Title}, children: {Title: {Text: {box: [20, 20]}}}}
          A: {at: [5, 0], BoxCollider: {size: [2, 2]}, PicturePart: {colorName: A, sourceColor: blue, _collider2d: .}}
          B2: {at: [1, 0], BoxCollider: {size: [2, 2]}, PicturePart: {colorName: B, sourceColor: green, _collider2d: ., _textMesh: Title}, children: {Title: {Text: {box: [40, 30]}}}}
          C: {at: [-5, 0], BoxCollider: {size: [2, 2]}, PicturePart: {colorName: C, sourceColor: gold, _collider2d: .}}
)";

class PicturesTest : public testing::Test {
protected:
    // The members below are already set up when this body runs. The handler writes to clicks, so a
    // test reads the whole history of its taps there, wrong ones as false.
    PicturesTest() {
        app.Step();
        controller.Initialize();
        controller.areaClick += [this](bool isCorrect) { clicks.push_back(isCorrect); };
    }

    PicturePart& Part(std::string_view name) { return root.FindDescendant(name)->Get<PicturePart>(); }

    /// A press at the world point that finds these parts' colliders.
    void Press(Vec2 world, std::initializer_list<std::string_view> parts) {
        std::vector<Ref<Collider>> colliders;
        // The caller names the colliders and no physics query is made, so the test alone decides
        // what the tap hit.
        for (const std::string_view part : parts)
            colliders.emplace_back(Part(part).Collider2d());
        controller.ElementRaycasterOnFind(Vec2(View::Current().WorldToScreen(Vec3(world, 0))), colliders);
    }

    // The order of these members matters: the app loads the root, and the controller and picture
    // are looked up in that root.
    TestApp app{RegisterFeatures};
    SceneObject& root = app.Load(std::string(kPicture));
    PictureController& controller = root.FindDescendant("Controller")->Get<PictureController>();
    Picture& picture = root.FindDescendant("Picture")->Get<Picture>();
    std::vector<bool> clicks;
};

TEST_F(PicturesTest, ThePaletteHasAColourForEachNameTintedByItsFirstPart) {
    // Names come in the order of their first part: B1, A, B2, C gives B, A, C.
    EXPECT_THAT(picture.GetColorNames(), testing::ElementsAre("B", "A", "C"));
    controller.SelectPicture(picture);
    const auto& buttons = controller.GetPaletteView().Buttons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0]->ColorName(), "B");
    // B1 is red and B2 green, so the well must take its tint from the first.
    EXPECT_EQ(buttons[0]->GetColor(), RGBAColor(Part("B1").sourceColor));
}

TEST_F(PicturesTest, ATapPaintsTheNearerOpenPartAndAFinishedColourHandsOnTheBrush) {
    controller.SelectPicture(picture);
    const Promise<> run = controller.Run();
    EXPECT_EQ(controller.GetPaletteView().SelectedButton()->ColorName(), "B");
    EXPECT_TRUE(Part("B1").Collider2d()->IsEnabled());
    EXPECT_FALSE(Part("A").Collider2d()->IsEnabled()) << "only the chosen colour's parts open";
    // The title of B2 measures 40 by 30, that of B1 20 by 20.
    EXPECT_EQ(controller.GetHintPart(), &Part("B2")) << "the larger title";

    // A tap that found no collider is reported as a wrong one.
    Press({5, 0}, {});
    EXPECT_THAT(clicks, testing::ElementsAre(false));
    // The point is 1.2 from the middle of B1 and 0.2 from that of B2, so B2 wins although B1
    // stands first in the list.
    Press({1.2f, 0}, {"B1", "B2"});
    EXPECT_TRUE(Part("B2").isCompleted);
    EXPECT_FALSE(Part("B1").isCompleted) << "only the part whose middle is nearer";
    Press({0, 0}, {"B1"});
    EXPECT_THAT(clicks, testing::ElementsAre(false, true, true));
    // Both B parts are painted now, so the brush passes to A, the next well, and A's collider
    // opens with it.
    EXPECT_EQ(controller.GetPaletteView().SelectedButton()->ColorName(), "A");
    EXPECT_TRUE(controller.GetPaletteView().Buttons()[0]->isCompleted);
    EXPECT_TRUE(Part("A").Collider2d()->IsEnabled());

    Press({5, 0}, {"A"});
    EXPECT_FALSE(run.IsCompleted());
    Press({-5, 0}, {"C"});
    // No frame runs between the last tap and this check: the tap itself completes the run.
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_TRUE(controller.Run().IsCompleted()) << "a painted picture waits for nothing";
}

TEST(PictureImporter, GivesThePictureItsPartsInRecordOrderAndEachPartItsPaletteEntry) {
    TestApp app{RegisterFeatures};
    // The records name Two, One, Three while the children stand as One, Two, Three, so the result
    // shows which order was followed.
    SceneObject& root = app.Load(R"(
children:
  Picture:
    Picture: {}
    PictureImporter: {_picture: .}
    ColoringImportData:
      _palette: {type: TovuColoringPalette, _colors: [{name: sky, color: blue}, {name: leaf, color: green}]}
      _parts: [Two, One, Three]
      _importers: [.]
    children:
      One: {PicturePart: {}, PicturePartImporter: {_picturePart: .}, ColoringImportPartData: {_sourceArea: {_colorId: 1}, _importers: [.]}}
      Two: {PicturePart: {}, PicturePartImporter: {_picturePart: .}, ColoringImportPartData: {_sourceArea: {_colorId: 0}, _importers: [.]}}
      Three: {PicturePart: {}, PicturePartImporter: {_picturePart: .}, ColoringImportPartData: {_sourceArea: {_colorId: 1}, _importers: [.]}}
)");
    app.Step();
    // Called by hand here, as no factory makes this picture. The colour ids lead to palette
    // entries: Two has 0 and becomes sky, One and Three have 1 and become leaf.
    root.FindDescendant("Picture")->Get<ColoringImportData>().Import();
    const auto& parts = root.FindDescendant("Picture")->Get<Picture>().parts;
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(&parts[0]->Object(), root.FindDescendant("Two"));
    EXPECT_EQ(parts[0]->colorName, "sky");
    EXPECT_EQ(parts[1]->colorName, "leaf");
    // The palette's name "green" stands for this shade, not for pure green.
    EXPECT_EQ(parts[2]->sourceColor, (Color{0x6B / 255.f, 0xCB / 255.f, 0x52 / 255.f, 1}));
}

TEST(FillAmountPalette, KeepsTheBackgroundAndWritesPositionsAsColours) {
    TestApp app{RegisterFeatures};
    FillAmountPalette palette({{1, 2, 3, 40}, {4, 5, 6, 255}, {7, 8, 9, 255}, {10, 11, 12, 255}});
    palette.Clear();
    EXPECT_FALSE(palette.IsFull());
    EXPECT_EQ(palette.GetTexture()->Pixels().Get(0, 0).a, 40);
    // Starts at 1, since the background's alpha of 40 does not keep the palette from being full.
    for (int i = 1; i < 4; ++i)
        palette.SetAlpha(i, 255);
    EXPECT_TRUE(palette.IsFull());
    palette.SetPosition(2, {0.5f, 0, 1});
    // The position goes to row 1 in the entry's column, with x, y and z as red, green and blue:
    // 0.5 * 255 = 127.5 is rounded to 128.
    EXPECT_EQ(palette.GetTexture()->Pixels().Get(2, 1), (Color32{128, 0, 255, 255}));
    EXPECT_TRUE(FillAmountPalette({}).IsFull());
    EXPECT_THROW(FillAmountPalette(std::vector<Color32>(257)), ArgumentOutOfRangeError);
}

TEST(TovuColoringTransliterationNamingRules, NamesFilesAndFoldersAlikeInLowerCase) {
    const TovuColoringTransliterationNamingRules rules;
    EXPECT_EQ(rules.ConvertFileName("Ёжик 2"), rules.ConvertDirectoryName("Ёжик 2"));
    // The expected name comes from the lower-case text through the same transliteration, so the
    // spelling of single letters is not fixed here.
    EXPECT_EQ(rules.ConvertFileName("Ёжик 2"), Transliteration::Transliterate("ёжик 2"));
}

} // namespace
} // namespace Ruridid::Coloring
