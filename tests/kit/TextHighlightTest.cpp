/*
 * Stages one object that carries a Text and both highlighters, gives them a word and a part to
 * find, and checks the indices found, the look of single characters and the clips heard. Content
 * is set before a presentation starts, and hiding follows a finished one. Durations are taken from
 * the unscaled clock, so they can be measured while the time scale is zero.
 */
#include "kit/text/TextHighlight.h"
#include "kit/KitFixture.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioMixer.h"
#include "engine/text/Text.h"

namespace Ruridid {
namespace {

class Highlighting : public KitFixture {
protected:
    void SetUp() override {
        Stage("  Word: {Text: {}, TextCharacterHighlight: {_unscaledTime: true}, TextSyllableHighlight: {}}");
    }
    Text& Label() { return app.Get<Text>("Word"); }
    TextCharacterHighlight& Letters() { return app.Get<TextCharacterHighlight>("Word"); }

    /// In real seconds.
    float Await(const Promise<>& promise) {
        const double start = Time::UnscaledNow();
        // Stops after 600 steps even if the promise is still pending, so a stuck presentation
        // cannot hang the run.
        for (int frame = 0; frame < 600 && !promise.IsCompleted(); ++frame)
            app.Step();
        promise.GetResult();
        return float(Time::UnscaledNow() - start);
    }
};

TEST_F(Highlighting, FindsEveryWholeOccurrenceByCharacters) {
    // Matches may overlap, as "аа" in "ааа" at 0 and 1. Indices count characters, not UTF-8 bytes:
    // "к" in "ёжик" is 3. An empty part matches nothing.
    const std::tuple<std::string, std::string, std::vector<int>> cases[] = {
        {"мама", "м", {0, 2}}, {"ааа", "аа", {0, 1}}, {"ёжик", "к", {3}}, {"кот", "О", {}}, {"кот", "", {}}};
    for (const auto& [word, part, indices] : cases) {
        Letters().SetContentUnits({word}, {part});
        EXPECT_EQ(Letters().HighlightIndices(), indices) << word << " " << part;
        EXPECT_EQ(Label().color.a, 0);
    }
}

TEST_F(Highlighting, SplitsAWordIntoSyllables) {
    auto& syllables = app.Get<TextSyllableHighlight>("Word");
    syllables.SetContentUnits({"ма", "ма"}, nullptr, {"ма"});
    EXPECT_EQ(Label().GetText(), "ма-ма");
    // The hyphen takes index 2, so the second "ма" sits at 3 and 4.
    EXPECT_THAT(syllables.HighlightIndices(), testing::ElementsAre(0, 1, 3, 4));
}

TEST_F(Highlighting, PresentsDuringAPauseAndStaysUntilHidden) {
    Time::SetScale(0);
    Letters().SetContentUnits({"мама"}, {"а"});
    const Promise<> presented = Letters().Present(false);
    app.Step(50);
    EXPECT_GT(Label().Effect(1).scale.x, 1.1f);
    EXPECT_EQ(Label().Effect(0).scale.x, 1);
    // The 50 steps already taken count as 50 / 60, about 0.83 s, which leaves roughly 2.07 s to
    // await.
    EXPECT_NEAR(50 / 60.f + Await(presented), 2.9f, 0.25f);
    EXPECT_EQ(Label().CharacterColor(0), Color());
    EXPECT_EQ(Label().CharacterColor(1), Color::FromRgb(0xFFEB04));
    EXPECT_EQ(Label().Effect(3).offset, Vec2());

    Await(Letters().HideAsync());
    EXPECT_EQ(Label().Effect(3).alpha, 0);
}

TEST_F(Highlighting, SaysThePartWhileItBouncesAndThenTheWord) {
    const auto voice = [](std::string_view address) { return Assets::Current().TryLoad<AudioClip>(address); };
    const auto heard = [] {
        std::vector<std::string> addresses;
        for (const PlayingSound& sound : AudioMixer::Current().Playing())
            addresses.push_back(sound.address);
        return addresses;
    };
    Letters().SetContentUnits({"арбуз", voice("ContentDBAudioWords/арбуз")}, {"а", voice("ContentDBAudioLetters/а")});
    const Promise<> presented = Letters().Present(true);
    // Step 50 falls within the letter's clip and step 120 within the word's; at both moments
    // exactly one sound plays.
    app.Step(50);
    EXPECT_THAT(heard(), testing::ElementsAre(testing::HasSubstr("ContentDBAudioLetters/а")));
    app.Step(70);
    EXPECT_THAT(heard(), testing::ElementsAre(testing::HasSubstr("ContentDBAudioWords/арбуз")));
    Await(presented);
}

TEST_F(Highlighting, AWordWithoutTheLetterTurnsRedSooner) {
    Letters().SetContentUnits({"кот"}, {"я"});
    // With the tolerance this ends by 2.55 s, still below the 2.65 s at which the range for a
    // matching word begins.
    EXPECT_NEAR(Await(Letters().Present(true)), 2.3f, 0.25f);
    EXPECT_EQ(*Label().Effect(2).color, Color::FromRgb(0xFF0000));
    EXPECT_EQ(Label().Effect(2).alpha, 0);
}

} // namespace
} // namespace Ruridid
