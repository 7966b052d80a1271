/*
 * Checks how content is built, looked up, imported and loaded, using a handful of short Russian
 * words. Most tests get their units from Make, while the linking test fills a ContentSource by
 * hand to control duplicates and unknown parts. Media are provided as asset entries under the
 * addresses that the units ask for, and must be in place before a loader runs. Spelling lists and
 * import sheets come from small YAML configs provided in the same way.
 */
#include "data/content/ContentUnitsLoader.h"
#include "data/content/Cyrillic.h"
#include "data/content/SmallContent.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Files.h"
#include "engine/render/Picture.h"
#include "support/TemporaryFolder.h"

namespace Ruridid {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Strings = std::vector<std::string>;
using Needs = ImportContentRequirements;

class ContentTest : public SmallContent {
protected:
    // The asset is empty: its length comes from the seconds entry alone, and a picture's from size
    // in the same way. Without such an entry the clip cannot be loaded.
    static void ProvideVoice(const std::string& address) { Assets::Current().Provide(address, "", {{"seconds", "1"}}); }
    static void ProvidePicture(const std::string& address) {
        Assets::Current().Provide(address, "", {{"size", "8,8"}});
    }
};

TEST_F(ContentTest, LinksUnitsToTheFirstRecordOfEachValueAndDropsUnknownParts) {
    ContentSource source;
    source.letters = {{"first", "м", {}, Needs::None}, {"second", "м", {}, Needs::None}, {"a", "а", {}, Needs::None}};
    // мам stands before the ма and м that it is divided into, so linking has to work for records
    // that come later in the list.
    source.syllables = {{"", "мам", {"ма", "?", "М"}, {"м", "а", "м"}, {}, Needs::None},
                        {"", "ма", {"?"}, {"м", "а"}, {}, Needs::None},
                        {"", "м", {}, {"м"}, {}, Needs::None}};
    source.words = {{"", "мама", {"ма", "МА", "?"}, {"м", "а", "я"}, {}, Needs::None}};
    const Content built(source);

    const Word& word = *built.GetWordByValue("мама");
    // МА is matched regardless of case and "?" is dropped. я has no record in this source, so it
    // disappears from the letters below.
    EXPECT_EQ(Text(word.GetSyllables()), "ма ма");
    EXPECT_EQ(Text(word.GetLetters()), "м а");
    EXPECT_EQ(word.GetLetters()[0]->GetFile(), "first");
    EXPECT_THAT(word.GetLetters()[0]->GetLetters(), ElementsAre(word.GetLetters()[0]));
    EXPECT_EQ(Text(built.GetUnits<Syllable>().GetUnitByValue("мам")->GetSubDivision()), "ма м");
    EXPECT_THAT(word.GetSyllables()[0]->GetSubDivision(), IsEmpty());

    // A repeated letter is tolerated and the first one wins, but a repeated database id throws.
    source.difficultyDatabase = {{"twice", {}, {}}, {"twice", {}, {}}};
    EXPECT_THROW(Content{source}, ArgumentError);
}

TEST_F(ContentTest, OnlyListLookupsAndLettersIgnoreCase) {
    const Content& built = Make({{"", 0, "ёж"}});
    EXPECT_TRUE(built.GetLetterByValue("Ё"));
    EXPECT_FALSE(built.GetWordByValue("Ёж"));
    // The list lookup skips the unknown уж and keeps repeats: both spellings lead to the same
    // word.
    EXPECT_EQ(Text(built.GetWordsByValues(Strings{"ЁЖ", "уж", "ёж"})), "ёж ёж");

    ContentDataSet<Letter> set;
    // Filling a set compares exactly, so А is not found, and the second б is not added again.
    built.GetUnits<Letter>().GetUnitsByValues(Strings{"А", "б", "б"}, set);
    EXPECT_EQ(Text(set.GetUnits()), "б");

    auto units = built.GetUnitsValues(MinigameContentMode::Letters, Strings{"я"});
    built.GetUnitsValues(MinigameContentMode::None, Strings{"а"}, units);
    EXPECT_EQ(Text(units), "я");

    // The list starts with one null entry. Of the 33 letters 3 are picked and 30 left over, which
    // are appended: 1 + 30 = 31.
    std::vector<Letter*> extra(1);
    EXPECT_THAT(built.GetUnits<Letter>().GetRandomUnits(3, &extra), SizeIs(3));
    EXPECT_THAT(extra, SizeIs(31));
}

TEST_F(ContentTest, SortCacheGoesByLevelThenTeachingOrderAndSkipsRowsOfNoLevel) {
    const Content& built = Make({{"", 4, "ум"}, {"", -1, "сыр"}, {"", 0, "ма ша"}});
    const DifficultyDatabaseSortCache& cache = *built.GetDatabaseCache("db");
    std::string order;
    // GetOrder returns null past the last entry, which ends the loop.
    for (int i = 0; const DifficultyOrder* entry = cache.GetOrder(i); ++i)
        order += Format("{0}{1} ", Utf8::Encode(entry->letter), entry->difficulty);

    // Level 0 comes before level 4 although its row is last, and у precedes м as in teaching
    // order. The row of level -1 contributes nothing, so с, found only in сыр, is unknown to the
    // cache below.
    EXPECT_EQ(order, "а0 м0 ш0 у4 м4 ");
    EXPECT_THAT(cache.GetAllSet(), ElementsAre("ма", "ум", "ша"));
    EXPECT_THAT(cache.GetLetterSet(U'М'), ElementsAre("ма", "ум"));
    EXPECT_THROW(cache.GetLetterSet(U'с'), ArgumentError);
    EXPECT_THROW(cache.GetDifficultySet(5), ArgumentOutOfRangeError);
    EXPECT_EQ(built.GetDatabaseCache("db"), &cache);
    EXPECT_FALSE(built.GetDatabaseCache("other"));
}

TEST_F(ContentTest, ImportSpellsSoftAndHardSounds) {
    const Content& built = Make({{"", 0, "лиса конь жир"}});
    // л is soft before и, while с before а stays hard. In конь the sign softens н and also remains
    // as an entry of its own, and ж does not soften before и.
    EXPECT_THAT(built.GetWordByValue("лиса")->GetData().letterSounds, ElementsAre("ль", "и", "с", "а"));
    EXPECT_THAT(built.GetWordByValue("конь")->GetData().letterSounds, ElementsAre("к", "о", "нь", "ь"));
    EXPECT_THAT(built.GetWordByValue("жир")->GetData().letterSounds, ElementsAre("ж", "и", "р"));

    std::u32string pairs = U"аяоёэеуюиым";
    std::ranges::transform(pairs, pairs.begin(), CyrillicExtension::GetVowelPair);
    // а and я, о and ё, э and е, у and ю swap places; и, ы and the consonant м come back
    // unchanged.
    EXPECT_EQ(Utf8::Encode(pairs), "яаёоеэюуиым");
}

TEST_F(ContentTest, ParserSplitsCells) {
    // Separators and the final stop vanish, and empty pieces are dropped. Hyphens are stripped at
    // the ends of a value but kept inside it, as in ма-ма.
    const std::pair<std::string, Strings> cases[] = {{"мама, папа; кот.", {"мама", "папа", "кот"}},
                                                     {"a,,b", {"a", "b"}},
                                                     {" - ", {}},
                                                     {"", {}},
                                                     {"-ма-ма-\r\nум", {"ма-ма", "ум"}}};
    for (const auto& [cell, values] : cases)
        EXPECT_EQ(Parser::Parse(cell), values) << cell;
}

TEST_F(ContentTest, LoaderFillsWhatIsAskedAndSupportedAndGoesOnPastMissingFiles) {
    const Content& built = Make({{"", 0, "мым мур"}});
    Word &missing = *built.GetWordByValue("мур"), &word = *built.GetWordByValue("мым");
    ProvidePicture("ContentDBImages/мым.png");
    ProvideVoice("ContentDBAudioWords/мым.wav");
    ProvideVoice("ContentDBAudioLetters/sound-ы.wav");
    Assets::Current().Provide("ContentDBAudioWords/мур.wav", "of no known length");

    // A loader without units is already complete when it returns.
    EXPECT_TRUE(ContentUnitsLoader(kImageAndAudio).Run().IsCompleted());
    // The word without a usable voice comes first, to show that its failure does not stop the next
    // one. Only the voice is requested, so the picture stays unloaded.
    ContentUnitsLoader(Needs::Audio, std::vector{&missing, &word}).Run().GetResult();
    EXPECT_TRUE(word.GetAudioClip());
    EXPECT_FALSE(word.GetSprite());
    EXPECT_FALSE(missing.GetAudioClip());
    EXPECT_FALSE(word.GetLetters()[1]->GetAudioClip());

    ContentUnitsLoader loader(kImageAndAudio);
    // Unlike the constructor's list above, this also takes in the parts of the words, down to the
    // sound of ы.
    loader.AddAllUnits(std::vector{&missing, &word});
    loader.Run().GetResult();
    EXPECT_TRUE(word.GetSprite());
    EXPECT_FALSE(missing.GetSprite());
    EXPECT_TRUE(word.GetLetters()[1]->GetLetterSounds()[0]->GetAudioClip());

    // Letters get no picture, even with one provided under this name.
    ProvidePicture("ContentDBImages/м.png");
    EXPECT_FALSE(LoadSpriteAsync(*word.GetLetters()[0]).GetResult());
    EXPECT_TRUE(IsAudioExistAsync(word).GetResult());
    EXPECT_FALSE(IsAudioExistAsync(*word.GetLetters()[0]->GetLetterSounds()[0]).GetResult());
}

TEST_F(ContentTest, APictureIsInMemoryOnlyWhileSomebodyHoldsIt) {
    Word& word = *Make({{"", 0, "мым"}}).GetWordByValue("мым");
    ProvidePicture("ContentDBImages/мым.png");
    ContentUnitsLoader(Needs::Image, std::vector{&word}).Run().GetResult();

    // The word does not own the picture. While shown holds it, a second call gives the same
    // object.
    std::shared_ptr<Picture> shown = word.GetSprite();
    EXPECT_EQ(word.GetSprite(), shown);
    LoadingRegistry registry;
    registry.Report(shown, "мым");
    // Drops the last owner. The registry logs null, so it did not keep the picture alive either,
    // and the next GetSprite has to obtain it again.
    shown.reset();
    registry.Log();
    EXPECT_THAT(app.log, Contains("asset == null"));
    EXPECT_TRUE(word.GetSprite());
}

TEST_F(ContentTest, SpellingListIsLowerCasedTrimmedAndReportsRepeats) {
    const TemporaryFolder folder;
    const std::string path = folder.path / "words.txt";
    Assets::Current().Provide("config/spelling.yaml", "{type: SpellingDB, _importPath: '" + path + "'}");
    auto& spelling = Configs::Load<SpellingDB>("config/spelling");
    // The file does not exist yet. The failed import is not remembered, so the same object can
    // read the list once it has been written.
    EXPECT_THROW(spelling.GetWords(), IoError);

    Files::Write(path, "Ёж\r\n-кот \nкот");
    EXPECT_TRUE(spelling.CheckWord("ёж"));
    EXPECT_FALSE(spelling.CheckWord("Ёж"));
    // One report after two checks shows that the list is imported once. CheckWord itself does not
    // lower the case of its argument.
    EXPECT_THAT(app.TakeErrors(), ElementsAre("Duplicate word import кот"));
}

TEST_F(ContentTest, ImportSheetMatchesItsKindWithAllItsMedia) {
    Assets::Current().Provide("config/import.yaml",
                              "{type: ContentImportSheet, _requirements: [Image, Audio], _primitiveType: Word}");
    const auto& sheet = Configs::Load<ContentImportSheet>("config/import");
    // The kind and the full set of media must both fit: a word with only a voice fails, and so
    // does a letter with both.
    EXPECT_TRUE(sheet.Match(WordData("", "", {}, {}, {}, kImageAndAudio)));
    EXPECT_FALSE(sheet.Match(WordData("", "", {}, {}, {}, Needs::Audio)));
    EXPECT_FALSE(sheet.Match(LetterData("", "", {}, kImageAndAudio)));
}

} // namespace
} // namespace Ruridid
