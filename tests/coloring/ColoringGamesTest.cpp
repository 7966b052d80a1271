/*
 * Plays the colouring games through taps on the picture and checks the painting, the palette, the
 * naming of colours, the hints and the choice of the next picture. The fixture enters a scene and
 * then listens to its bus and to the audio mixer, adding up successes, mistakes, finished rounds
 * and sounds for the test to compare. A game chooses its first colour some time after the scene is
 * entered, so tests that paint wait for that colour before they tap. Small pictures and orders are
 * provided as assets where a test needs exact areas or colours.
 */
#include "coloring/palette/PaletteView.h"
#include "coloring/rle/PictureRLEController.h"
#include "coloring/scenarios/ColoringRLEScenarios.h"
#include "core/animation/BoolAnimator.h"
#include "engine/platform/Json.h"
#include "engine/text/Text.h"
#include "imaging/Drawn.h"
#include "minigames/MinigameFixture.h"
#include "support/Await.h"

namespace Ruridid::Coloring {
namespace {

class ColoringGamesTest : public MinigameFixture {
protected:
    /// Enters the game and listens to it.
    void Play(const std::string& scene, RunMinigameArgs args) {
        // The subscriptions follow the entry, so whatever is raised while EnterScene runs is not
        // counted.
        EnterScene(scene, std::move(args));
        Bus().Subscribe<SuccessArgs>(Bind(this, [this] { ++successes; }));
        Bus().Subscribe<MistakeArgs>(Bind(this, [this] { ++mistakes; }));
        Bus().Subscribe<CompleteRoundArgs>(
            Bind(this, [this](const CompleteRoundArgs& round) { completedRounds.push_back(round.roundIndex); }));
        // Only the file's name without folder or extension is kept, so a test can compare with
        // "tap".
        AudioMixer::Current().started += Bind(
            this, [this](const PlayingSound& sound) { sounds.push_back(std::filesystem::path(sound.address).stem()); });
    }

    PictureRLEController& Controller() const { return The<PictureRLEController>(); }

    // The chosen colour is empty at first and again after a page turn, so this is needed before
    // painting each picture.
    void WaitForAColour() {
        ASSERT_TRUE(app.RunUntil([&] { return Controller().SelectedColor().has_value(); }));
    }

    /// Taps the middle of the area's first label place.
    void TapArea(const ColoringRuntimeArea& area) {
        // Goes from the label's place on the picture to the world and then to the screen, so the
        // tap takes the same way as a finger's. The area needs at least one label place, and the
        // step lets the game handle the tap.
        const ColoringRuntimeAreas& areas = Controller().Areas();
        const SceneObject& sprite = Controller().GetAreasService().AreasSprite().Object();
        const Vec3 world = sprite.TransformPoint(Vec3(areas.GetTextPosition(area.GetAreaInfo().TextBounds().at(0)), 0));
        Tap(View::Current().WorldToScreen(world));
        app.Step();
    }

    /// The first area still to paint whose colour is (or is not) the chosen one.
    const ColoringRuntimeArea* Unpainted(bool ofTheChosenColour) const {
        // Areas of a finished colour are skipped even when they are not marked as filled. With no
        // colour chosen the comparison is false for every area, so asking for the chosen colour
        // gives null and asking for another gives the first one left.
        const ColoringRuntimeAreas& areas = Controller().Areas();
        for (const auto& area : areas.Areas())
            if (!area->isFilled && !areas.IsColorComplete(area->Color()) &&
                (area->Color() == Controller().SelectedColor()) == ofTheChosenColour)
                return area.get();
        return nullptr;
    }

    /// Paints the shown picture to its end.
    void PaintAll() {
        // Taken before the first tap, as the controller may move on to another picture while the
        // last areas are painted; the check is about the picture that was shown at the start.
        const ColoringRuntimeAreas* shown = &Controller().Areas();
        // Chooses no colour itself. The loop gets through the picture only because the controller
        // hands on the next colour when one is finished.
        while (const ColoringRuntimeArea* area = Unpainted(true))
            TapArea(*area);
        EXPECT_TRUE(shown->IsComplete());
    }

    // These add up over the whole test, across pictures and rounds.
    int successes = 0, mistakes = 0;
    std::vector<int> completedRounds;
    std::vector<std::string> sounds;
};

TEST_F(ColoringGamesTest, ALetterIsPaintedThenItsWordAfterAPageTurnAndShownAtTheEnd) {
    Play("coloring-letters", Lesson({"ш"}));
    WaitForAColour();
    const auto& rounds = The<ColoringRLEScenario>().Rounds();
    ASSERT_EQ(rounds.size(), 1u);
    const auto& subRounds = const_cast<ColoringRoundData&>(rounds[0]).SubRounds();
    // Only areas that can be painted are counted, for the letter's picture and the word's
    // together; the successes must reach this sum at the end.
    const int questions =
        Controller().GetAreasCount(subRounds[0].Config()) + Controller().GetAreasCount(subRounds[1].Config());
    EXPECT_EQ(subRounds[0].word->GetValue(), "шапка");
    EXPECT_EQ(subRounds[1].word->GetValue(), "шар");

    // A tap with the wrong colour is heard but counts neither as a mistake nor as a success.
    TapArea(*Unpainted(false));
    EXPECT_EQ(mistakes, 0) << "the letters game counts no mistakes";
    EXPECT_EQ(sounds.back(), "tap");
    EXPECT_EQ(successes, 0);

    bool movedOnFirst = true;
    // Runs within the tap that finishes a colour, and so sees the state at that very moment. The
    // button must already be marked as completed and another colour chosen; one miss keeps the
    // flag false for good.
    Controller().areaClick += Bind(this, [&](ColoringRuntimeArea& area, bool, bool isColorComplete) {
        if (!isColorComplete)
            return;
        for (const auto& button : Controller().GetPaletteView().Buttons())
            if (button->GetColor() == area.Color())
                movedOnFirst &= button->isCompleted;
        // The last colour is exempt, since no other is left to move on to.
        if (!Controller().Areas().IsComplete())
            movedOnFirst &= Controller().SelectedColor() != area.Color();
    });
    // The address identifies the picture: a different one later shows that the page has turned.
    const ColoringRuntimeAreas* letter = &Controller().Areas();
    PaintAll();
    EXPECT_TRUE(movedOnFirst) << "a finished colour hands the brush on before the tap is told";
    // The card belongs to the end of the whole round and must not show after the first picture.
    EXPECT_FALSE(The<ColoringRLEScenario>().Object().FindDescendant("LetterCard")->Get<BoolAnimator>().BoolValue());

    // In the second half of the turn the new picture shows, and the colour chosen for the old one paints nothing.
    ASSERT_TRUE(Controller().SelectedColor());
    ASSERT_TRUE(app.RunUntil([&] { return &Controller().Areas() != letter; }));
    EXPECT_FALSE(Controller().SelectedColor());
    for (const auto& area : Controller().Areas().Areas())
        if (!area->isFilled) {
            // Raises the click directly on the sprite, without a tap on the screen, so that the
            // area is certain to be the one clicked. With no colour chosen it has to stay
            // unpainted.
            Controller().GetAreasService().AreasSprite().click({area.get(), Vec2(0)});
            EXPECT_FALSE(area->isFilled);
            break;
        }

    WaitForAColour();
    PaintAll();
    // One round of two pictures reports two completions, numbered 0 and 1.
    ASSERT_TRUE(app.RunUntil([&] { return completedRounds.size() == 2; }));
    EXPECT_THAT(completedRounds, testing::ElementsAre(0, 1));
    EXPECT_EQ(app.Object("LetterCard/Letter").Get<Text>().text, "ш");
    EXPECT_TRUE(app.Object("LetterCard").Get<BoolAnimator>().BoolValue());
    // Equality also proves that neither the tap of the wrong colour nor the click during the page
    // turn was counted.
    EXPECT_EQ(successes, questions) << "one for each area";
}

TEST_F(ColoringGamesTest, ARunOfAPaintedPictureEndsAtOnce) {
    Play("coloring-letters", Lesson({"а"}));
    WaitForAColour();
    // Fills the picture without taps; a run started on it must complete within the call, as no tap
    // is left to wait for.
    Controller().Areas().FillAllAreas();
    EXPECT_TRUE(Controller().Run().IsCompleted());
}

TEST_F(ColoringGamesTest, EachColourIsASyllableOnItsPaintAndTheTrayShowsAPageAtATime) {
    Play("coloring-syllables", Lesson({"в", "о"}, "Syllables"));
    WaitForAColour();
    // The cast to a reference throws when the scene's palette is not a paged one, which fails the
    // test at once.
    const auto& palette = dynamic_cast<const PalettePagedView&>(Controller().GetPaletteView());
    EXPECT_EQ(palette.PageIndex(), 0);
    const auto& scenario = The<ColoringSyllablesRLEScenario>();
    std::set<std::string> names;
    // The set drops duplicates, so its size equals the number of colours only if each colour has a
    // name of its own.
    for (const RGBAColor color : Controller().GetColors()) {
        ASSERT_TRUE(scenario.UnitOf(color));
        names.insert(scenario.UnitOf(color)->GetValue());
    }
    EXPECT_EQ(names.size(), Controller().GetColors().size()) << "no two colours share a syllable";
    for (const auto& button : palette.Buttons())
        EXPECT_EQ(button->Object().IsActiveInHierarchy(), button->Object().Parent()->Name() == "Shown");
    EXPECT_EQ(scenario.CurrentUnit(), scenario.UnitOf(*Controller().SelectedColor()));

    // Counted before the tap, since the game may have spoken already; only a new utterance ends
    // the wait below.
    const size_t heard = spoken.size();
    TapArea(*Unpainted(true));
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(app.RunUntil([&] { return spoken.size() > heard; }, 1));
    PaintAll();
    ASSERT_TRUE(app.RunUntil([&] { return completedRounds.size() == 1; }));
}

TEST_F(ColoringGamesTest, TheHintPointsAtAnAreaOfTheColourStillToPaint) {
    Play("coloring-syllables", Lesson({"м", "ш"}, "Syllables"));
    WaitForAColour();
    // The colour of the most areas still to paint, so that all but one painted leaves a choice.
    std::vector<ColoringRuntimeArea*> all, areas, most;
    // Looks for the colour with the most unfilled areas. The comparison is strict, so among equals
    // the first colour stays.
    for (const RGBAColor color : Controller().GetColors()) {
        Controller().Areas().GetHighlightedAreas(color, areas);
        std::erase_if(areas, [](const ColoringRuntimeArea* area) { return area->isFilled; });
        if (areas.size() > most.size())
            most = areas;
    }
    ASSERT_GE(most.size(), 2u) << "the first picture has a colour of several areas";
    const RGBAColor color = most.front()->Color();
    // Unlike the list above, this one is not stripped of filled areas, and it serves for the last
    // check.
    Controller().Areas().GetHighlightedAreas(color, all);
    const auto place = [&](const ColoringRuntimeArea& area) {
        return Vec3(Controller().GetAreasService().GetTextWorldPosition(area.GetAreaInfo().TextBounds().at(0)), 0);
    };
    // The hint goes to the last unfilled area of the colour, not to the first.
    EXPECT_EQ(Controller().GetHintTarget(color), place(*most.back()));
    // Sets the flags directly, without taps, so no success is raised and the chosen colour does
    // not move. Only the first area is left, and the hint must move back to it.
    for (size_t i = 1; i < most.size(); ++i)
        most[i]->isFilled = true;
    EXPECT_EQ(Controller().GetHintTarget(color), place(*most.front())) << "not a later area, which is painted";
    most.front()->isFilled = true;
    // With every area filled, the hint falls back to the last area of the whole list.
    EXPECT_EQ(Controller().GetHintTarget(color), place(*all.back())) << "a painted colour still has a place";
}

/// A page of paper, a red square, and a blue speck and a red one that are too small to paint.
std::string SpeckledPage() {
    // Each character is a pixel's palette index, written as a digit. The square covers rows and
    // columns 10 to 49, and the specks are 6 pixels a side; the areas in the test's YAML must keep
    // to these bounds.
    std::vector<std::string> rows(64, std::string(64, '0'));
    for (int y = 10; y < 50; ++y)
        rows[size_t(y)].replace(10, 40, std::string(40, '1'));
    for (int y = 54; y < 60; ++y) {
        rows[size_t(y)].replace(2, 6, std::string(6, '2'));
        rows[size_t(y)].replace(54, 6, std::string(6, '3'));
    }
    // Indexes 1 and 3 are the same red, so the red speck is an area apart from the square but
    // shares its colour and its paint.
    RGBAPaletteImage image(64, 64, {{255, 255, 255, 255}, {240, 20, 20, 255}, {20, 20, 240, 255}, {240, 20, 20, 255}});
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image(x, y) = uint8_t(rows[size_t(y)][size_t(x)] - '0');
    const auto bytes = image.EncodeToRLE(RLEFormat::RLE256);
    return {bytes.begin(), bytes.end()};
}

TEST_F(ColoringGamesTest, AColourTooSmallToPaintStartsFinishedAndTheGameCanEnd) {
    Assets::Current().Provide("coloring/test-speckled.bytes", SpeckledPage());
    // Bounds include both ends: 10 to 49 is 40 pixels. The red speck is given a label place on
    // purpose here, so its missing letter below cannot come from having nowhere to put one.
    Assets::Current().Provide("config/coloring/test-speckled.yaml", R"(type: TovuColoringRLEConfig
_coloring: coloring/test-speckled
_outline: coloring/test-speckled
_ignoreColors: ["#FFFFFFFF"]
_areas:
  - {_id: 0, _color: "#FFFFFFFF", _bounds: {_hasValue: true, _min: [0, 0], _max: [63, 63]}}
  - {_id: 1, _color: "#F01414FF", _bounds: {_hasValue: true, _min: [10, 10], _max: [49, 49]},
     _textBounds: [{_rect: {_hasValue: true, _min: [20, 20], _max: [39, 39]}, _angle: 0, _aspect: [1, 1.5]}]}
  - {_id: 2, _color: "#1414F0FF", _bounds: {_hasValue: true, _min: [2, 54], _max: [7, 59]}}
  - {_id: 3, _color: "#F01414FF", _bounds: {_hasValue: true, _min: [54, 54], _max: [59, 59]},
     _textBounds: [{_rect: {_hasValue: true, _min: [55, 55], _max: [58, 58]}, _angle: 0, _aspect: [1, 1.5]}]}
)");
    Assets::Current().Provide("scenes/test-speckled.yaml", R"(use: scenes/coloring-audition
ColoringAuditionRLEScenario: {_picturesOrder: {_pictures: [config/coloring/test-speckled]}}
)");
    Play("test-speckled", Lesson({"м", "а"}));
    WaitForAColour();
    const auto& buttons = Controller().GetPaletteView().Buttons();
    // White is ignored and the two reds share a button, which leaves one for red and one for blue.
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_FALSE(buttons[0]->isCompleted);
    EXPECT_TRUE(buttons[1]->isCompleted) << "the blue speck is painted from the start";
    const auto& texts = The<ColoringTexts>();
    ASSERT_TRUE(texts.FindText(1));
    EXPECT_TRUE(texts.FindText(1)->IsVisible());
    EXPECT_FALSE(texts.FindText(3) && texts.FindText(3)->IsVisible()) << "the red speck, painted, has no letter";
    // Of the four areas only the red square counts as a question.
    EXPECT_EQ(Controller().GetAreasCount(Configs::Load<TovuColoringRLEConfig>("config/coloring/test-speckled")), 1);
    // This single tap has to end the round. If a speck still counted as unpainted, the wait below
    // would fail.
    TapArea(*Controller().Areas().Areas()[1]);
    ASSERT_TRUE(app.RunUntil([&] { return completedRounds.size() == 1; }));
}

TEST_F(ColoringGamesTest, TooFewLettersForThePictureNameNoColour) {
    // One letter is too few for the colours of the picture. The test does not wait for a colour
    // here, as the game reports an error instead.
    Play("coloring-audition", Lesson({"м"}));
    app.Run(1);
    EXPECT_THAT(app.TakeErrors(), testing::Contains(testing::HasSubstr("letters not enough for image")));
    // The names are all or nothing: even the one letter there is goes to no colour.
    for (const RGBAColor color : Controller().GetColors())
        EXPECT_EQ(The<ColoringAuditionRLEScenario>().UnitOf(color), nullptr);
}

TEST_F(ColoringGamesTest, APictureOfMoreColoursThanTheLessonHasSyllablesGivesWayToTheNextThatTheyFill) {
    Assets::Current().Provide("scenes/test-short.yaml", R"(use: scenes/coloring-syllables
ColoringSyllablesRLEScenario:
  _picturesOrder: {_pictures: [config/coloring/picture-и, config/coloring/picture-э, config/coloring/picture-у]}
)");
    Play("test-short", Lesson({"ш"}, "Syllables"));
    WaitForAColour();
    const auto& scenario = The<ColoringSyllablesRLEScenario>();
    std::set<std::string> names;
    // Every colour of the picture finally shown must have a syllable, and no two the same, so both
    // sizes below have to be four.
    for (const RGBAColor color : Controller().GetColors()) {
        ASSERT_TRUE(scenario.UnitOf(color));
        names.insert(scenario.UnitOf(color)->GetValue());
    }
    EXPECT_EQ(names.size(), 4u) << "Ш has five syllables: the two pictures of six colours are passed over";
    EXPECT_EQ(Controller().GetColors().size(), 4u);
    // The third picture was shown, yet the place moves by one only, from 0 to 1. Had the two
    // passed over been counted, it would be 3, which wraps to 0 in an order of three.
    EXPECT_EQ(Configs::Load<ColoringPictureIndexConfig>("config/coloring-picture-index").GetIndex(3), 1)
        << "the order goes on from the picture that was due";
}

TEST_F(ColoringGamesTest, TheStoredPlaceFallsInsideTheOrderEvenWhenNegativeAndAnEmptyOrderHasNone) {
    auto& index = Configs::Load<ColoringPictureIndexConfig>("config/coloring-picture-index");
    index.Load();
    // The stored number grows past the order's length and is wrapped only when read: 7 in an order
    // of 3 gives 1.
    for (int i = 0; i < 7; ++i)
        index.IncrementIndex();
    EXPECT_EQ(index.GetIndex(3), 1) << "seven pictures given of an order of three";
    // In C++ the remainder of -1 by 3 is -1, which would fall outside the order; the place has to
    // come out as 2.
    index.ResetData(Json::Read<ColoringPictureIndex>(R"({"_index": -1})"));
    EXPECT_EQ(index.GetIndex(3), 2);
    // An order of no pictures has no place to give, and a remainder by zero is undefined, so the
    // call must throw.
    EXPECT_THROW(index.GetIndex(0), ArgumentOutOfRangeError);
}

} // namespace
} // namespace Ruridid::Coloring
