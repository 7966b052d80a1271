/*
 * Plays the letter tracing game with simulated swipes and checks its rounds, praise, speech and
 * colours. `Play` is the common path: it waits for the first round, traces the strokes in turn
 * through `Trace`, waits for the picture's task, rubs the picture and waits for the end. What the
 * game sent is read from `sent`, which the base fixture fills from the bus, so a scene must be
 * entered before `Play`.
 */
#include "engine/render/Sprite.h"
#include "kit/imageerase/ImageView.h"
#include "kit/learnwrite/SplineSlider.h"
#include "kit/learnwrite/WriteTarget.h"
#include "minigames/choice/LetterGameFixture.h"
#include "minigames/choice/outlineletter/LetterBuilder.h"
#include "minigames/choice/outlineletter/OutlineLetterImageText.h"

namespace Ruridid::Minigames::OutlineLetter {

namespace {

using testing::ElementsAre;

class OutlineLetterTest : public LetterGameFixture {
protected:
    /// Traces every letter, and rubs the picture as soon as its task begins. Every line is said to its end, one at a
    /// time.
    void Play() {
        VoiceLog voices;
        ASSERT_TRUE(app.RunUntil([&] { return sent.round == 0; }));
        // An ASSERT in a helper returns from that helper alone; the wrapper makes a failed stroke
        // end `Play` too.
        for (SplineSlider* stroke : World::Current().FindAll<SplineSlider>())
            ASSERT_NO_FATAL_FAILURE(Trace(*stroke, voices));

        ASSERT_TRUE(app.RunUntil([&] { return Said("picture-task"); }));
        std::vector<Vec3> zigzag;
        // The path goes down from y = 2.5 to -2.5 in about a hundred points while x swings between
        // -2.5 and 2.5, nearly five full waves, to cover the picture.
        for (float y = 2.5f; y > -2.5f; y -= 0.05f)
            zigzag.emplace_back(2.5f * std::sin(6 * y), y, 0);
        Rub(zigzag, voices);
        ASSERT_TRUE(app.RunUntil([&] { return sent.isOver; }));
        EXPECT_EQ(std::ssize(sent.praised), sent.questions);
        EXPECT_EQ(sent.mistakes, 0);
        EXPECT_THAT(voices.cutLines, testing::IsEmpty());
        EXPECT_LE(voices.longestClash, 9) << voices.clash;
    }

    void Trace(SplineSlider& stroke, VoiceLog& voices) {
        ASSERT_TRUE(app.RunUntil([&] { return stroke.GetThumb().IsActiveAndEnabled(); }));
        app.Run(0.3f);
        const auto line = stroke.Object().Get<TovuSpline>().MeasureInWorld(8);
        std::vector<Vec3> way;
        // Points lie 0.3 apart and stop short of the end: a line of length 1 gets 0, 0.3, 0.6 and
        // 0.9. The slider still has to report the full amount of 1.
        for (float length = 0; length < line.Length(); length += 0.3f)
            way.push_back(line.GetPoint(length).position);
        Rub(way, voices);
        ASSERT_EQ(stroke.GetAmount(), 1);
    }

    void Rub(const std::vector<Vec3>& way, VoiceLog& voices) {
        voices.childActing = true;
        Swipe(way);
        voices.childActing = false;
    }

    static std::vector<std::string> Shapes() {
        std::vector<std::string> shapes;
        for (const auto* name : World::Current().FindAll<WriteTargetName>())
            shapes.push_back(name->Name());
        return shapes;
    }
};

TEST_F(OutlineLetterTest, FreePlayGoesThroughEveryLetterButTheHardSign) {
    int position = 0;
    for (const std::string& letter : FreePlayLetters()) {
        SCOPED_TRACE(letter);
        const RunMinigameArgs args = FreePlay(position);
        EnterScene("outline-letter", args);
        // Entering the game moves the index on by one, and the move is visible through the
        // arguments kept here. `position` follows it to the next letter.
        EXPECT_EQ(args.GetContentIndex().GetIndex(), ++position);

        std::vector shapes{Utf8::ToUpper(letter)};
        // These four letters have a small shape to trace besides the capital. For а that makes two
        // shapes and, with the picture, three rounds.
        if (std::string_view("абеё").find(letter) != std::string_view::npos)
            shapes.push_back(letter);
        EXPECT_EQ(Shapes(), shapes);
        ASSERT_NO_FATAL_FAILURE(Play());
        EXPECT_EQ(sent.rounds, std::ssize(shapes) + 1);
        EXPECT_TRUE(Said(letter));
    }
}

TEST_F(OutlineLetterTest, ALessonTracesAllItsLettersAndPraisesNoLastStroke) {
    EnterScene("outline-letter", Lesson({"ъ", "ё"}));
    EXPECT_THAT(Shapes(), ElementsAre("Ъ", "Ё", "ё"));
    std::vector<bool> praised;
    for (auto* letter : World::Current().FindAll<WriteTargetView>()) {
        // Expects praise for a letter's strokes except its last. Letters of two and three strokes
        // and then the picture would give true, false, true, true, false, false.
        praised.insert(praised.end(), letter->GetPresenter().GetLinesCount(), true);
        praised.back() = false;
    }
    praised.push_back(false);

    Play();
    EXPECT_EQ(sent.rounds, 4);
    EXPECT_EQ(sent.praised, praised);
}

TEST_F(OutlineLetterTest, OneBackgroundShowsAndTheLetterHasItsColours) {
    std::map<std::string, std::set<std::string>> thumbs;
    // The background can differ from one entry to the next, so the scene is entered twelve times
    // to meet the three of them. A set with one thumb for a background shows that its strokes
    // share that colour.
    for (int run = 0; run < 12; ++run) {
        EnterScene("outline-letter", Lesson({"ъ"}));
        const auto shown = World::Current().FindAll<Background>();
        ASSERT_EQ(shown.size(), 1u);
        for (auto* stroke : World::Current().FindAll<SplineSlider>())
            thumbs[shown[0]->Object().Name()].insert(
                stroke->GetThumb().Object().Get<Sprite>().image->GetTexture()->File()->address);
    }
    using Thumbs = std::set<std::string>;
    EXPECT_EQ(thumbs, (std::map<std::string, Thumbs>{{"Spring", {"kit/thumb-green.png"}},
                                                     {"Seaside", {"kit/thumb-orange.png"}},
                                                     {"Autumn", {"kit/thumb-violet.png"}}}));
}

TEST_F(OutlineLetterTest, MissingColoursOrTemplatesFailTheLoad) {
    const std::pair<const char*, const char*> cases[] = {
        {"OutlineLetterScenario: {_letterBuilderArgs: []}", "needs one set of letter colours, not 0"},
        {"children: {Letters: {OutlineLetter::LetterFactory: {_folder: templates/none}}}", "has no template '_m'"}};
    int number = 0;
    for (const auto& [change, error] : cases) {
        const std::string scene = Format("broken-{0}", ++number);
        Assets::Current().Provide("scenes/" + scene + ".yaml", std::string("use: scenes/outline-letter\n") + change);
        EnterScene(scene, Lesson());
        EXPECT_THAT(app.TakeErrors(), ElementsAre(testing::HasSubstr(error)));
    }
}

TEST(OutlineLetterImageTextTest, PutsTheRawAccentForEveryOccurrence) {
    OutlineLetterImageText text;
    text.SetText("мама", "м");
    // {0} and {1} have to stay unfilled, as the result is itself a format.
    const std::string accent = "<color=#FF7200><size={1}%>{0}</size></color>";
    EXPECT_EQ(text.TextValueFormat(), accent + "а" + accent + "а");
}

} // namespace

} // namespace Ruridid::Minigames::OutlineLetter
