// The content check: holds the shipped tables, pictures and voices to what the games ask of them.

#include "data/DataLayer.h"
#include "data/catalogue/CatalogueConfigs.h"
#include "data/catalogue/RewardsOrder.h"
#include "data/content/ContentData.h"
#include "data/content/ContentSheets.h"
#include "data/content/ContentUnitsLoader.h"
#include "data/content/Parser.h"
#include "data/queries/ChooseCorrect.h"
#include "data/queries/ContentList.h"
#include "data/queries/LetterChooseCorrect.h"
#include "data/queries/LettersContent.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Picture.h"
#include "support/TestApp.h"

namespace Ruridid {
namespace {

using testing::Contains;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// kRightAnswers has two uses: the right answers of a letter draw, and the number of incorrect
// units that CheckRounds asks for in each round.
constexpr int kRightAnswers = 5, kWrongAnswers = 8;
constexpr int kRounds = 8, kShortWord = 5;

// Counts different values, which a plain size check cannot do when a draw repeats itself. Units
// are held by pointer, so two of them are equal only if they are the same object.
template <class T>
int Distinct(const std::vector<T>& items) {
    return int(std::set(items.begin(), items.end()).size());
}

/// The build lists what it made, and a clip's length or a picture's size comes from that list: this looks at the file.
bool HasFile(const std::string& address, std::string_view extensions) {
    // An asset may live in memory or on disk. On failure file_size returns a huge value instead of
    // 0, so the size test alone would pass; the error code is therefore read after it.
    const AssetFile* file = Assets::Current().Find(address, extensions);
    std::error_code error;
    return file && (file->bytes || (std::filesystem::file_size(file->path, error) > 0 && !error));
}

// Joins the values of the parts without a separator, so that the result can be compared directly
// with the whole word or syllable.
template <class Unit>
std::string Spelling(const std::vector<Unit*>& parts) {
    std::string text;
    for (const Unit* part : parts)
        text += part->GetValue();
    return text;
}

class ContentCheck : public testing::Test {
protected:
    // An empty lesson letter means free play: no letters and mode Minigame. Otherwise the
    // arguments describe a lesson on that one letter. Each call makes its own ContentIndex,
    // because copies of the arguments share a position and one check must not move another.
    static RunMinigameArgs Args(const std::string& database, int position, const std::string& lessonLetter = {}) {
        ContentIndex index;
        index.SetIndex(position);
        if (lessonLetter.empty())
            return {"check", "", database, {}, index, MinigameMode::Minigame, MinigameContentMode::None};
        return {"check", "", database, {lessonLetter}, index, MinigameMode::Trainer, MinigameContentMode::None};
    }

    /// The free-play positions that stand for a letter and a level, and one more round of letters past the last level.
    /// A database walks its own letters, which leave out those that it cannot yet use.
    int LevelPositions(const std::string& database) const {
        // With a highest level of 3 and 10 letters this is (3 + 2) * 10 = 50: positions 0 to 39
        // cover levels 0 to 3, and 40 to 49 are the extra round. The database must have at least
        // one row, since the maximum of an empty range is undefined.
        const auto& rows = content.RequireDatabase(database).GetDifficultyData();
        return (std::ranges::max(rows, {}, &DifficultyData::difficulty).difficulty + 2) * int(Order(database).size());
    }

    std::vector<std::string> Order(const std::string& database) const {
        return content.RequireDatabase(database).GetLettersOrder();
    }

    int LessonPositions(const std::string& database, const std::string& letter) const {
        // Goes two positions past the units that the letter filter finds, to cover what happens
        // after the last one. With 6 units the result is 8, so callers try positions 0 to 7.
        return int(DifficultyDatabaseLettersFilter({letter}).Filter(content.RequireDatabase(database)).size()) + 2;
    }

    // Checks each unit twice over: that loading gives a usable result, and that a non-empty file
    // stands behind it. Both are needed, because a clip can report a length taken from the build's
    // list alone.
    template <class Unit>
    void CheckMedia() const {
        for (Unit* unit : content.GetUnits<Unit>().GetUnits()) {
            const auto voice = LoadAudioAsync(*unit).GetResult();
            EXPECT_TRUE(voice && voice->Seconds() > 0.05f) << "no voice: " << GetAudioAddress(*unit);
            EXPECT_TRUE(HasFile(GetAudioAddress(*unit), AudioClip::kExtensions))
                << "no file: " << GetAudioAddress(*unit);
            if (IsSpriteSupported(*unit))
                EXPECT_TRUE(HasFile(GetSpriteAddress(*unit), Picture::kExtensions)) << GetSpriteAddress(*unit);
            // Works in both directions: a unit that supports pictures must load one, and a unit
            // that does not must get none.
            EXPECT_EQ(bool(LoadSpriteAsync(*unit).GetResult()), IsSpriteSupported(*unit)) << GetSpriteAddress(*unit);
        }
    }

    // Asks for rounds with one right unit and five wrong ones, and makes sure that the right unit
    // is not offered among the wrong. A failed ASSERT leaves only this function, so the caller
    // goes on with its next position.
    template <class Unit>
    void CheckRounds(const RunMinigameArgs& args) const {
        const auto source = ContentChooseCorrect<Unit>::Create(content, args);
        // Free play is limited to units of length 5, while a lesson may use up to 10.
        source->SetUnitLengthLimit(args.GetLetters().empty() ? kShortWord : 2 * kShortWord);
        const int position = args.GetContentIndex().GetIndex();
        for (const auto& round : source->GetRounds(kRounds, 1, kRightAnswers)) {
            ASSERT_THAT(round.incorrectUnits, SizeIs(kRightAnswers)) << "position " << position;
            ASSERT_THAT(round.incorrectUnits, Not(Contains(round.correctUnits.at(0)))) << "position " << position;
        }
    }

    template <class Unit>
    void CheckReadingDatabase(const std::string& database) const {
        SCOPED_TRACE(database);
        const int units = int(content.RequireDatabase(database).GetUnits().size());
        // The end is inclusive, so the position just after the last unit is tried as well.
        for (int position = 0; position <= units; ++position)
            CheckRounds<Unit>(Args(database, position));
        const std::vector<std::string> order = Order(database);
        // Letters change fastest and levels slowest. With 10 letters, position 23 stands for the
        // letter at index 3 on level 2, which is how the failure message names it.
        for (int position = 0; position < LevelPositions(database); ++position)
            EXPECT_EQ(Distinct(FreeContentList<Unit>(content, Args(database, position)).GetContent(3)), 3)
                << order[position % order.size()] << " at level " << position / order.size();

        for (const std::string& letter : order) {
            SCOPED_TRACE(letter);
            // The first letters can be read in few syllables: a lesson hands out each of them before any again.
            const int own =
                Distinct(DifficultyDatabaseLettersFilter({letter}).Filter(content.RequireDatabase(database)));
            // A letter with 5 units of its own must show all 5 within the 8 drawn; one with 20
            // must show 8 different ones.
            EXPECT_EQ(Distinct(TrainerContentList<Unit>(content, Args(database, 0, letter)).GetContent(kRounds)),
                      std::min(kRounds, own));
            for (int position = 0, end = LessonPositions(database, letter); position < end; ++position)
                CheckRounds<Unit>(Args(database, position, letter));
        }
    }

    // Draws once and checks that the position led to the expected letter. The right answers must
    // be exactly five different units, while the wrong ones may be more than the eight asked for.
    void CheckLetterDraw(const RunMinigameArgs& args, const std::string& letter) const {
        SCOPED_TRACE(Format("{0}: {1} at {2}", args.GetDatabase(), letter, args.GetContentIndex().GetIndex()));
        const auto drawn =
            ContentLetterChooseCorrect::Create(content, args)->DequeueContent(kRightAnswers, kWrongAnswers);
        EXPECT_EQ(drawn.letter, content.GetLetterByValue(letter));
        EXPECT_EQ(Distinct(drawn.correctUnits), kRightAnswers);
        EXPECT_GE(Distinct(drawn.incorrectUnits), kWrongAnswers);
    }

    // Members are initialised in the order of declaration, which matters here: app receives
    // RegisterDataLayer before the config is loaded, data creates the content, and the checks use
    // both. On destruction app goes last.
    TestApp app{RegisterDataLayer};
    ContentData& data = Configs::Load<ContentData>("config/content");
    const Content& content = data.GetOrCreateContent();
    // The order is joined, lower-cased and cut into single characters, giving one string per
    // letter. The index in this list serves as the letter's rank in teaching order.
    const std::vector<std::string> letters = Utf8::Characters(Utf8::ToLower(Join(Content::GetLettersOrder(), "")));
};

TEST_F(ContentCheck, EveryUnitIsListedOnceAndHasItsMedia) {
    const ContentSource source = data.Import();
    // Compares the built units with the raw import, so the counts differ if records are lost on
    // the way.
    EXPECT_EQ(content.GetUnits<LetterSound>().GetUnits().size(), source.lettersSounds.size());
    EXPECT_EQ(content.GetUnits<Syllable>().GetUnits().size(), source.syllables.size());
    EXPECT_EQ(content.GetUnits<Word>().GetUnits().size(), source.words.size());
    // Letters are compared as one string, which checks their order as well as their number.
    EXPECT_EQ(Spelling(content.GetUnits<Letter>().GetUnits()), Join(letters, ""));
    EXPECT_GE(std::ranges::count(content.GetUnits<Word>().GetUnits(), kImageAndAudio, &Word::GetContentRequirements),
              350);

    CheckMedia<LetterSound>();
    CheckMedia<Letter>();
    CheckMedia<Syllable>();
    CheckMedia<Word>();
}

// Building the content drops parts that it does not know without an error. Comparing spellings
// brings this to light: a word мама with one unknown syllable would spell only ма.
TEST_F(ContentCheck, PartsSpellTheirWhole) {
    for (const Letter* letter : content.GetUnits<Letter>().GetUnits())
        EXPECT_THAT(letter->GetLetterSounds(), Not(IsEmpty())) << letter->GetValue();
    for (const Syllable* syllable : content.GetUnits<Syllable>().GetUnits()) {
        EXPECT_EQ(Spelling(syllable->GetLetters()), syllable->GetValue());
        // A subdivision is optional, but where the table gives one it must resolve to exactly two
        // known parts.
        if (!syllable->GetData().subDivision.empty()) {
            EXPECT_THAT(syllable->GetSubDivision(), SizeIs(2));
            EXPECT_EQ(Spelling(syllable->GetSubDivision()), syllable->GetValue());
        }
    }
    for (const Word* word : content.GetUnits<Word>().GetUnits()) {
        EXPECT_EQ(Spelling(word->GetSyllables()), word->GetValue());
        EXPECT_EQ(Spelling(word->GetLetters()), word->GetValue());
        const std::vector<std::string>& sounds = word->GetData().letterSounds;
        // Lookup by a list skips unknown values, so equal sizes mean that every sound of the word
        // was found.
        EXPECT_EQ(content.GetUnits<LetterSound>().GetUnitsByValues(sounds).size(), sounds.size()) << word->GetValue();
    }
}

TEST_F(ContentCheck, DatabasesNameOnlyKnownUnitsAndWordsWithPictures) {
    for (const DifficultyDatabase* database : content.GetDatabases()) {
        SCOPED_TRACE(database->GetId());
        EXPECT_THAT(database->GetDifficultyData(), Not(IsEmpty()));
        // A letter that is not in the list gets the rank letters.size(). The first condition below
        // rejects that rank, and the second requires the ranks to rise.
        const auto place = [this](const std::string& letter) {
            return std::ranges::find(letters, letter) - letters.begin();
        };
        const std::vector<std::string> order = database->GetLettersOrder();
        EXPECT_TRUE(std::ranges::all_of(
                        order, [&](const std::string& letter) { return place(letter) < std::ssize(letters); }) &&
                    std::ranges::is_sorted(order, {}, place))
            << "not in teaching order: " << Join(order, " ");

        const MinigameContentMode mode = Content::GetContentModeByDataBase(*database);
        for (const DifficultyData& row : database->GetDifficultyData()) {
            // Within one row no unit may be repeated; the same unit in two rows is not tested
            // here.
            EXPECT_EQ(Distinct(row.units), std::ssize(row.units)) << Join(row.units, " ");
            for (const std::string& value : row.units) {
                // Passes a span over this single value, so an empty result points to exactly one
                // unknown unit.
                const auto units = content.GetUnitsValues(mode, {&value, 1});
                // Mode None selects no kind of unit and the lookup above gives nothing for it, so
                // such values are looked up as letter sounds instead.
                if (mode == MinigameContentMode::None)
                    EXPECT_TRUE(content.GetUnits<LetterSound>().GetUnitByValue(value)) << value;
                else
                    EXPECT_TRUE(!units.empty() && (mode != MinigameContentMode::Words || IsSpriteSupported(*units[0])))
                        << value;
            }
        }
    }
}

TEST_F(ContentCheck, ReadingDatabasesFillTheirRoundsAtEveryPosition) {
    CheckReadingDatabase<Syllable>("Syllables");
    CheckReadingDatabase<Word>("Words");
}

TEST_F(ContentCheck, LetterDatabasesHaveRightAndWrongAnswersAtEveryPosition) {
    for (const std::string database : {"LetterSyllables", "LetterWords"}) {
        // Each unit of a row must contain every letter listed for that row, since a letter game
        // offers these units as its right answers. The comparison is by substring and respects
        // case.
        for (const DifficultyData& row : content.RequireDatabase(database).GetDifficultyData())
            for (const std::string& letter : row.letters)
                EXPECT_THAT(row.units, testing::Each(HasSubstr(letter)));
        const std::vector<std::string> order = Order(database);
        // Free play steps through the letters by position, so the expected letter follows from the
        // remainder. In a lesson the letter stays fixed while the position moves.
        for (int position = 0; position < LevelPositions(database); ++position)
            CheckLetterDraw(Args(database, position), order[position % order.size()]);
        for (const std::string& letter : order)
            for (int position = 0, end = LessonPositions(database, letter); position < end; ++position)
                CheckLetterDraw(Args(database, position, letter), letter);
    }
}

TEST_F(ContentCheck, LetterGamesHaveWordsAndLookalikesForEveryLetter) {
    for (int position = 0; position < std::ssize(letters); ++position) {
        const std::string& letter = letters[position];
        // In this database the position is the index of the letter itself, which the assertion
        // below confirms before words are requested.
        LettersFreeContentList list(content, Args("Letters", position));
        ASSERT_EQ(Spelling(list.GetLetters()), letter);
        EXPECT_NO_THROW(list.GetWords(1)) << letter;

        // Narrows the same list to voiced words of exactly three letters. GetWords throws when it
        // cannot deliver, so a missing word shows up as an exception.
        list.requirements = ImportContentRequirements::Audio;
        list.worldLengthRange = {3, 3};
        list.uniqueUnits = true;
        // The fox's letter puzzle, which asks for these, never gives ъ or ц, in free play or in a lesson.
        if (letter != "ъ" && letter != "ц")
            EXPECT_NO_THROW(list.GetWords(1)) << "no word of three letters has " << letter;

        // The filter returns plain values. They are resolved to letters before counting, so that a
        // value that is no known letter does not help to reach five.
        const auto similar =
            DifficultyDatabaseLettersFilter({letter}).Filter(content.RequireDatabase("SimilarLetters"));
        EXPECT_THAT(content.GetLettersByValues(similar), SizeIs(Ge(5))) << letter;
        EXPECT_THAT(similar, Not(Contains(letter)));
    }
}

TEST_F(ContentCheck, ShopsAreStockedAndAskedSyllablesHaveTwoWords) {
    for (const DifficultyData& row : content.RequireDatabase("Shopping").GetDifficultyData())
        EXPECT_THAT(row.units, SizeIs(Ge(12))) << row.category;

    const std::vector<Word*> words = content.GetWordsByValues(content.RequireDatabase("SyllableWords").GetUnits());
    // Railway shows eight of them a round, and holds only the words that its first lesson can read.
    EXPECT_THAT(words, SizeIs(Ge(16)));
    // Words are gathered in sets, so мама counts once for ма although the syllable occurs twice in
    // it.
    std::map<std::string, std::set<const Word*>> wordsBySyllable;
    for (const Word* word : words)
        for (const Syllable* syllable : word->GetSyllables())
            wordsBySyllable[syllable->GetValue()].insert(word);
    for (const auto& [syllable, itsWords] : wordsBySyllable)
        if (RangeInteger{2, 4}.IsInRange(Utf8::Length(syllable)))
            EXPECT_THAT(itsWords, SizeIs(Ge(2))) << syllable;
}

TEST_F(ContentCheck, EveryGapOfATextHasAnAnswerAndAPicture) {
    for (const Text2DBRow& row : Configs::Load<MetagameText2DBSheet>("config/picture-texts").GetData()) {
        SCOPED_TRACE(row.text);
        const size_t gaps = Parser::Parse(row.answers).size();
        // Every value must be a known word, because unknown ones are skipped and would make the
        // list shorter than the answers.
        EXPECT_THAT(content.GetWordsByValues(Parser::Parse(row.values)), SizeIs(gaps));
        // The number of braces together with the search below means that each gap occurs exactly
        // once: for two answers the text holds {0} and {1} and no other opening brace.
        EXPECT_EQ(std::ranges::count(row.text, '{'), gaps);
        for (size_t gap = 0; gap < gaps; ++gap)
            EXPECT_THAT(row.text, HasSubstr(Format("{{{0}}}", gap)));
    }
}

TEST_F(ContentCheck, EveryGameHasItsCategoryDatabaseSceneAndLesson) {
    auto& config = Configs::Load<GamesDataConfig>("config/games");
    const GamesData& games = config.GetGamesData();
    for (const MinigameData* game : games.GetAllGames()) {
        SCOPED_TRACE(game->id);
        // An unknown category does not fail while the catalogue is built; it appears as mode None,
        // which is what this line catches.
        EXPECT_NE(game->category->mode, MinigameMode::None);
        EXPECT_NE(game->contentIndexId, "");
        // A game may do without a database, but a name that is given must exist. The scene is
        // required only of games whose devStatus is complete.
        EXPECT_TRUE(game->database.empty() || content.GetDatabase(game->database)) << game->database;
        if (game->devStatus == MinigameData::kDevStatusComplete)
            EXPECT_TRUE(Assets::Current().Find("scenes/" + game->scene, ".yaml")) << game->scene;
    }
    // Letters unknown to the content are dropped from a game, so its letters are counted against
    // the cell they were read from.
    for (const TrainersGameRow& row : config.GetTables().trainersGames)
        EXPECT_THAT(games.GameById(row.gameId).letters, SizeIs(Parser::Parse(row.letters).size())) << row.gameId;

    // A lesson game belongs to the trainer category even if its lesson does not exist, but then no
    // lesson lists it and this sum falls short.
    size_t gamesInLessons = 0;
    for (const TrainerData* lesson : games.GetTrainers()) {
        EXPECT_THAT(lesson->GetGames(), Not(IsEmpty())) << lesson->id;
        gamesInLessons += lesson->GetGames().size();
    }
    EXPECT_EQ(gamesInLessons, games.GetTrainerCategory().GetMinigames().size()) << "a row names an unknown lesson";
}

TEST_F(ContentCheck, EveryRewardHasASlotAndEverySlotAReward) {
    const RewardsData& rewards = Configs::Load<RewardsDataConfig>("config/rewards").GetRewardsData();
    // The order is built with nothing earned, so each reward has to find its place through the
    // slots alone.
    const RewardsOrder order(rewards, {});
    for (const RewardData* reward : rewards.GetRewards())
        EXPECT_TRUE(order.FindReward(reward->id)) << reward->id;
    for (const BookData* book : rewards.GetBooks())
        EXPECT_THAT(book->GetRewards(), Not(IsEmpty())) << book->id;
    // The loop above finds rewards without a slot; this finds slots without a reward, which the
    // order leaves out with no more than a log entry.
    EXPECT_EQ(order.GetRewardOrder().size(), rewards.GetRewardOrder().size());
}

} // namespace
} // namespace Ruridid
