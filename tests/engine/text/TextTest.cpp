/*
 * Checks the layout of text by its numbers, without drawing it. Load builds a scene with a single
 * Text from the given fields, and the tests read the character records, lines, sizes and carets
 * that the layout yields. Fields such as the size and the box are in design pixels, 72 to a unit,
 * while quads, carets and measured sizes are in units, so the tests convert between the two. Many
 * tests change a field and read again, relying on the layout to follow.
 */
#include "engine/text/Text.h"

#include "engine/Engine.h"
#include "engine/base/Errors.h"
#include "engine/base/Utf8.h"
#include "support/TestApp.h"

namespace Ruridid {
namespace {

using testing::ElementsAre;

struct TextTest : testing::Test {
    Text& Load(const std::string& fields) { return app.Load("Text: {" + fields + "}").Get<Text>(); }

    static std::vector<std::string> Lines(const Text& text) {
        // Sized by the layout, not by the characters, so a line without any is still listed as an
        // empty string. Spaces and line breaks have records and show up too.
        std::vector<std::string> lines(text.Layout().lines.size());
        for (const TextCharacter& character : text.Layout().characters)
            lines[character.line] += Utf8::Encode(character.code);
        return lines;
    }

    TestApp app{RegisterEngine};
};

TEST_F(TextTest, ACapitalIsCentredAndSizedInDesignPixels) {
    const Rect quad = Load("text: Н, size: 144").Character(0).quad;
    // A size of 144 is 2 units, and a capital takes about 0.71 of it: 1.42 units.
    EXPECT_NEAR(quad.Height(), 2 * 0.71f, 0.03f);
    EXPECT_LT(glm::length(quad.Center()), 0.03f);
}

TEST_F(TextTest, TagsStyleCharactersAndLeaveNoRecords) {
    const Text& text = Load("text: '<color=#f44>Н<color=#FF7200><size=200%>Н</size></color>Н</color>Н'");
    ASSERT_EQ(text.CharacterCount(), 4);
    EXPECT_EQ(text.CharacterColor(0), Color::FromRgb(0xFF4444));
    EXPECT_EQ(text.CharacterColor(1), Color::FromRgb(0xFF7200));
    EXPECT_EQ(text.CharacterColor(2), Color::FromRgb(0xFF4444));
    EXPECT_EQ(text.CharacterColor(3), text.color);
    // Only the second letter is inside the size tag, and it grows from the shared baseline, not
    // from its middle.
    EXPECT_FLOAT_EQ(text.Character(1).quad.Height(), 2 * text.Character(2).quad.Height());
    EXPECT_EQ(text.Character(1).origin.y, text.Character(2).origin.y);
}

TEST(RichText, ReadsEverySpellingOfAPictureAndShowsWhatIsNoTag) {
    for (const auto& [tag, tinted] : {std::pair("<sprite=0>", false),
                                      {"<sprite=0 tint=0>", false},
                                      {"<sprite index=0 tint=0 >", false},
                                      {"<sprite index=0 tint>", true}}) {
        const std::vector<StyledCharacter> characters = ParseRichText(tag, 48);
        ASSERT_EQ(characters.size(), 1u) << tag;
        EXPECT_EQ(characters[0].sprite, 0) << tag;
        EXPECT_EQ(characters[0].tinted, tinted) << tag;
    }
    // Text that is no tag comes out letter by letter. All of it is ASCII, so the bytes count the
    // characters.
    for (const std::string plain : {"1 < 2 > 0", "<>", "<color=#12>", "<size={1}%>", "<size=-5>", "<sprite>", "<color"})
        EXPECT_EQ(ParseRichText(plain, 48).size(), plain.size()) << plain;
    // Closing tags with nothing to close vanish; what remains is the first < and the break.
    EXPECT_EQ(ParseRichText("</color></size><<br>", 48).size(), 2u);
}

TEST_F(TextTest, WrapsAtSpacesWithOneRecordForEachCharacter) {
    // In a raw string the escapes reach the scene's parser as they stand, and are read there. The
    // no-break space must hold its two words on one line.
    Text& text = Load(R"(text: "Ёжик нёс\u00A0гриб\n\nfi за\u0301мок", size: 72, box: [260, 0], align: right)");
    EXPECT_THAT(Lines(text), ElementsAre("Ёжик ", "нёс\u00A0гриб\n", "\n", "fi ", "за\u0301мок"));
    // Character 3 is the к before the space that ends the line. The box is centred, so its right
    // edge is at half of 260: 130 / 72, about 1.81.
    EXPECT_NEAR(text.Character(3).quad.max.x, 130.f / 72, 0.08f) << "a trailing space must not push the line left";
    EXPECT_FALSE(text.Character(4).isVisible);
    // These are the f and the i: even if the font joins them, each keeps a visible record.
    EXPECT_TRUE(text.Character(15).isVisible && text.Character(16).isVisible);

    text.SetText("черепаха");
    EXPECT_THAT(Lines(text), ElementsAre("черепаха"));
    text.breakWords = true;
    EXPECT_EQ(Lines(text).size(), 2u);
}

TEST_F(TextTest, AShortCentredMessageLeavesNoWordAloneOnItsLastLine) {
    Text& text = Load("text: 'Войти не удалось. Попробуйте ещё', size: 40");
    // The box is in design pixels, hence the conversion. The added 2 percent leaves room for this
    // text but not for one more word.
    const float width = text.RenderedSize().x * kPixelsPerUnit * 1.02f;
    text.SetText("Войти не удалось. Попробуйте ещё раз.");
    text.box = {width, 0};
    EXPECT_THAT(Lines(text), ElementsAre("Войти не удалось. ", "Попробуйте ещё раз."));
    text.align = TextAlign::Left;
    EXPECT_THAT(Lines(text), ElementsAre("Войти не удалось. Попробуйте ещё ", "раз.")) << "typing keeps full lines";

    // So narrow that it takes three lines, the first of them full: even lines cannot be had, and the last word takes
    // the one before it along.
    text.align = TextAlign::Center;
    text.SetText("Войти не удалось.");
    // Without a box the sentence is measured as one line, whatever width was set before.
    text.box = {0, 0};
    text.box = {text.RenderedSize().x * kPixelsPerUnit * 1.02f, 0};
    text.SetText("Войти не удалось. Попробуйте ещё раз.");
    EXPECT_THAT(Lines(text), ElementsAre("Войти не удалось. ", "Попробуйте ", "ещё раз."));
}

TEST_F(TextTest, AutoSizeShrinksJustEnoughAndNoFurtherThanItsLimit) {
    Text& text = Load("text: МА, size: 72, box: [216, 100], autoSize: true, minSize: 18");
    EXPECT_FLOAT_EQ(text.Layout().size, 1);
    text.SetText("ЧЕРЕПАХА");
    // The box is 216 / 72 = 3 units wide, and the text has to come out just under that.
    EXPECT_NEAR(text.RenderedSize().x, 2.99f, 0.015f);
    text.SetText(std::string(200, 'W'));
    // The smallest size, 18, is 0.25 units; the text stays there even when it is still too wide.
    EXPECT_FLOAT_EQ(text.Layout().size, 0.25f);
}

TEST_F(TextTest, ABoxOfThePreferredSizeHoldsItWithoutWrappingOrShrinking) {
    Text& text = Load("text: 'До новой главы 12<sprite=0>', size: 37, autoSize: true, letterSpacing: 0.1");
    const Vec2 preferred = text.PreferredSize();
    // A tenth less width than one line needs makes two lines, and so twice the height.
    EXPECT_FLOAT_EQ(text.PreferredSize(preferred.x * 0.9f).y, 2 * preferred.y);
    text.box = preferred * kPixelsPerUnit;
    EXPECT_LT(glm::distance(text.RenderedSize(), preferred), 1e-4f);
}

TEST_F(TextTest, EveryCaretIsFoundAgainFromItsOwnPlace) {
    Text& text = Load("rich: false, align: left, verticalAlign: top, box: [200, 400]");
    EXPECT_FLOAT_EQ(text.Layout().Caret(0).min.x, -100.f / 72);
    text.SetText("мама мыла <br>\n\nраму\n");
    const TextLayout& layout = text.Layout();
    // There is one caret more than characters, the last one after the final line break.
    for (int index = 0; index <= text.CharacterCount(); ++index)
        EXPECT_EQ(layout.CaretAt(layout.Caret(index).Center()), index);
    // The box wraps after "мама ", so a point right of the top line finds the caret before that
    // space, since caret 5 belongs to the next line. Tags are off, so <br> counts as 4 characters
    // and the last caret is 21.
    EXPECT_EQ(layout.CaretAt({99, 99}), 4);
    EXPECT_EQ(layout.CaretAt({-99, -99}), 21);
}

TEST_F(TextTest, EffectsLeaveTheLayoutAloneAndEndWithTheText) {
    Text& text = Load("text: кот");
    const Rect quad = text.Character(1).quad;
    text.Effect(1) = {.color = Color(), .offset = {0, 720}};
    // A hair's change of size calls for a new layout but hardly moves anything; the effect must
    // outlive it, unlike a change of the text.
    text.size = 48.001f;
    EXPECT_EQ(text.CharacterColor(1), Color());
    EXPECT_LT(glm::distance(text.Character(1).quad.max, quad.max), 1e-3f);
    EXPECT_GT(text.LocalRect().max.y, 10) << "a moved character could be culled";
    text.text = "кит";
    EXPECT_EQ(text.CharacterColor(1), text.color);
    EXPECT_THROW(text.Character(3), ArgumentOutOfRangeError);
}

TEST_F(TextTest, AMissingGlyphPictureOrFontIsReportedOnLoading) {
    Assets::Current().Provide("fonts/broken.ttf", "no font");
    // In turn: a character the font lacks, a picture not in the list, a font that does not exist,
    // and one whose data is no font.
    for (const char* fields : {"text: 漢", "text: '<sprite=3>'", "font: fonts/none", "font: fonts/broken"})
        EXPECT_THROW(Load(fields), ContentError) << fields;
}

} // namespace
} // namespace Ruridid
