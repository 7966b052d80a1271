/*
 * Checks how the content queries choose words and letters for a run, in free play and in lessons.
 * A typical test fills the database with Make, builds arguments with a starting position, draws
 * through a query and compares both the units drawn and the position left behind. That position
 * decides what the next draw gives, so the order of draws on the same arguments matters.
 */
#include "data/content/SmallContent.h"
#include "data/queries/ChooseCorrect.h"
#include "data/queries/ContentList.h"
#include "data/queries/FreeContentQuery.h"
#include "data/queries/LetterChooseCorrect.h"
#include "data/queries/LettersContent.h"

namespace Ruridid {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

class QueriesTest : public SmallContent {
protected:
    // Draws move the position inside the arguments although these are const, so a test that checks
    // it keeps its arguments in a variable.
    static int Position(const RunMinigameArgs& args) { return args.GetContentIndex().GetIndex(); }

    std::vector<IChooseCorrectRound> Rounds(const RunMinigameArgs& args, int rounds, int correct, int incorrect) {
        const auto game = GameContentChooseCorrect::Factory().Create(*content, args);
        return game->GetContentChooseCorrect().GetRoundsAsync(rounds, correct, incorrect, kImageAndAudio).GetResult();
    }

    static std::string RightAnswers(const std::vector<IChooseCorrectRound>& rounds) {
        std::vector<std::string> answers;
        for (const IChooseCorrectRound& round : rounds)
            answers.push_back(Text(round.correctUnits));
        return Join(answers, "|");
    }

    ChooseCorrectLetterContent LetterDraw(const RunMinigameArgs& args, int correct, int incorrect) {
        return GameContentLetterChooseCorrect(*content, args).DequeueContentAsync(correct, incorrect).GetResult();
    }
};

TEST_F(QueriesTest, FreeQueryGoesFromTheEasiestAndCountsOnlyTakesAtThePosition) {
    Make({{"", 1, "гг д б"}, {"", 0, "а б вввв"}});
    const RunMinigameArgs args = Free(1);
    FreeContentQuery query(*content, args);
    query.lengthLimit = 2;
    // In order of difficulty the words are а, б, вввв, гг, д, with the second б dropped. From
    // index 1 the query takes б, passes over вввв as too long and takes гг, which leaves the
    // position at 4. The extra value д does not move it.
    const auto first = query.GetValues(2, 1);
    EXPECT_THAT(first.values, ElementsAre("б", "гг"));
    EXPECT_THAT(first.extraValues, ElementsAre("д"));
    EXPECT_EQ(Position(args), 4);

    // Index 4 is д, the last word, so taking it moves the position to 5. The second value is one
    // of the earlier words again and does not count.
    EXPECT_THAT(query.GetValues(2, 0).values, ElementsAre("д", AnyOf("а", "б", "гг")));
    EXPECT_EQ(Position(args), 5);
    EXPECT_THAT(query.GetValues(9, 9).values, UnorderedElementsAre("а", "б", "гг", "д"));
    EXPECT_EQ(Position(args), 5);
}

TEST_F(QueriesTest, FreeRoundsTakeWrongAnswersFromTheOtherRoundsThenFromExtras) {
    Make({{"", 0, "а б в г д е ж"}});
    const RunMinigameArgs args = Free(1);
    const auto rounds = Rounds(args, 4, 1, 3);
    EXPECT_EQ(RightAnswers(rounds), "б|в|г|д");
    EXPECT_THAT(Values(rounds[1].incorrectUnits), UnorderedElementsAre("б", "г", "д"));
    EXPECT_EQ(Position(args), 5);

    // A single round has no other rounds to borrow wrong answers from, so the next two words, б
    // and в, take turns until three places are filled.
    const auto wrong = Values(Rounds(Free(0), 1, 1, 3)[0].incorrectUnits);
    EXPECT_THAT(wrong, AnyOf(ElementsAre("б", "в", "б"), ElementsAre("в", "б", "в")));
}

TEST_F(QueriesTest, LessonRoundsFollowThePositionAndNeverDealARightAnswerAsWrong) {
    Make({{"м", 0, "ма му мы"}, {"р", 0, "ра"}, {"м", -1, "мо"}});
    const RunMinigameArgs args = Lesson("М", 1);
    // Index 1 is му and index 2 is мы; after them the words of м at level 0 come round again, and
    // eight rounds move the position from 1 to 9. The word мо at level -1 and ра of another letter
    // stay out.
    const auto rounds = Rounds(args, 8, 1, 5);
    EXPECT_THAT(RightAnswers(rounds), testing::StartsWith("му|мы|"));
    EXPECT_EQ(Position(args), 9);
    for (const IChooseCorrectRound& round : rounds) {
        EXPECT_THAT(round.incorrectUnits, Not(Contains(round.correctUnits[0])));
        EXPECT_THAT(Values(round.incorrectUnits), testing::AllOf(SizeIs(5), Each(AnyOf("ма", "му", "мы"))));
    }
    // The lesson has one word and it is the right answer, so the wrong list stays empty rather
    // than repeat it.
    EXPECT_THAT(Rounds(Lesson("Р"), 2, 1, 5)[0].incorrectUnits, IsEmpty());

    const RunMinigameArgs untaught = Lesson("Ф");
    EXPECT_THAT(Rounds(untaught, 1, 1, 4)[0].incorrectUnits, SizeIs(4));
    EXPECT_EQ(Position(untaught), 0);
}

TEST_F(QueriesTest, ADatabaseWithNothingToAskIsNamed) {
    const auto named = ThrowsMessage<ContentError>(HasSubstr("\"db\""));
    Make({{"м", 0, ""}});
    for (const RunMinigameArgs& args : {Free(0), Lesson("М")}) {
        EXPECT_THAT([&] { Rounds(args, 2, 1, 2); }, named);
        EXPECT_THAT([&] { LetterDraw(args, 2, 2); }, named);
        EXPECT_THAT([&] { ContentList<Word>::Create(*content, args)->GetContentAsync(2).GetResult(); }, named);
    }
    Make({{"", 0, "ма"}});
    EXPECT_THAT([&] { LetterDraw(Free(0), 1, 1); }, named);
    // Now there is no database at all, so the name in the error can come only from the arguments.
    content.emplace(ContentSource());
    EXPECT_THAT([&] { Rounds(Free(0), 1, 1, 1); }, named);
}

TEST_F(QueriesTest, UnsupportedModesAreRefused) {
    Make({{"м", 0, "ма"}});
    EXPECT_THAT([&] { Rounds(Run(MinigameMode::Minigame, 0, "", MinigameContentMode::Letters), 1, 1, 1); },
                ThrowsMessage<InvalidOperationError>("only Syllables and Words supported for abstract content query"));
    EXPECT_THROW(GameContentList(*content, Run(MinigameMode(3), 0)), ArgumentOutOfRangeError);
    EXPECT_THROW(LetterDraw(Lesson(""), 1, 1), ContentError);
}

TEST_F(QueriesTest, FreeLetterDrawUsesOnlyTheLettersAndLevelsReached) {
    Make({{"а", 0, "шар мак"},
          {"у", 0, "ухо"},
          {"м", 0, "дом сом рис"},
          {"с", 0, "сыр"},
          {"м", 1, "лимон"},
          {"у", 1, "утка"},
          {"", -1, "кит"}});
    const RunMinigameArgs args = Free(2);
    // Index 2 is м at level 0. Its own row gives дом and сом as right answers, fewer than the five
    // asked for. The word мак is in neither list: it belongs to the row of а, yet contains м and
    // so cannot be wrong. The words сыр, лимон and утка belong to a letter or level not reached
    // yet.
    const ChooseCorrectLetterContent drawn = LetterDraw(args, 5, 9);
    EXPECT_EQ(drawn.letter->GetValue(), "м");
    EXPECT_THAT(Values(drawn.correctUnits), UnorderedElementsAre("дом", "сом"));
    EXPECT_THAT(Values(drawn.incorrectUnits), UnorderedElementsAre("шар", "ухо", "рис", "кит"));
    EXPECT_EQ(Position(args), 3);

    // Positions run through the four letters once per level: 6 is 1 * 4 + 2, so м at level 1, and
    // 10 is 2 * 4 + 2, so м at a level without rows. There the right answers are the four words
    // with м in the whole database.
    EXPECT_EQ(Text(LetterDraw(Free(6), 5, 0).correctUnits), "лимон");
    EXPECT_THAT(LetterDraw(Free(10), 5, 0).correctUnits, SizeIs(4));
}

TEST_F(QueriesTest, LessonLetterDrawGivesEveryWrongAnswerWithoutTheVowelPair) {
    Make({{"у", 0, "ухо мяч лук суп"}, {"а", 0, "мак рак шар"}, {"с", 0, "сыр"}});
    const RunMinigameArgs args = Lesson("А У", 1);
    // From index 1 the words of а wrap round as рак, шар, мак, and three takes move the position
    // from 1 to 4. The wrong answers ignore the count of 1 and come from у, the other letter of
    // the lesson; мяч is left out because its я pairs with а.
    const ChooseCorrectLetterContent drawn = LetterDraw(args, 3, 1);
    EXPECT_EQ(Text(drawn.correctUnits), "рак шар мак");
    EXPECT_EQ(Text(drawn.incorrectUnits), "ухо лук суп");
    EXPECT_EQ(Position(args), 4);

    using Source = ContentLetterTrainerModeChooseCorrect;
    EXPECT_THAT(Source::GetCorrectValues({"a", "b"}, 0, 5), ElementsAre("a", "b", "a", "b", "a"));
    EXPECT_THAT(Source::GetCorrectValues({"a", "b"}, 2, 2), UnorderedElementsAre("a", "b"));
    EXPECT_THAT(Source::GetCorrectValues({"a", "b"}, 6, 4), UnorderedElementsAre("a", "a", "b", "b"));
}

TEST_F(QueriesTest, FreeListTakesTheLetterAndLevelOfThePositionThenItsOtherLevelsThenTheWholeDatabase) {
    Make({{"а", 0, "шар"}, {"у", 0, "ум"}, {"м", 1, "муха мама лук лук улитка"}, {"у", 2, "утка"}});
    const RunMinigameArgs args = Free(4);
    GameContentList game(*content, args);
    ContentList<Word>& list = game.GetContentList<Word>();
    list.filter = std::make_shared<LengthLimitFilter<Word>>(4);

    // With three letters, position 4 is 1 * 3 + 1: the second letter, у, at level 1. The whole
    // draw of five words then moves the position by just one.
    EXPECT_THAT(list.GetLettersValues(), ElementsAre("у"));
    // The level has two short words with у; the nearest levels make up the rest, and only then do words repeat.
    const std::vector<std::string> drawn = Values(list.GetContent(5));
    EXPECT_THAT(std::vector(drawn.begin(), drawn.begin() + 2), UnorderedElementsAre("муха", "лук"));
    EXPECT_THAT(std::vector(drawn.begin() + 2, drawn.end()),
                ElementsAre(AnyOf("ум", "утка"), AnyOf("ум", "утка"), AnyOf("муха", "лук")));
    EXPECT_EQ(Position(args), 5);

    // Past the last level the whole database is used, its short words first, and all of it when none is short.
    const RunMinigameArgs past = Free(9);
    GameContentList pastGame(*content, past);
    ContentList<Word>& pastList = pastGame.GetContentList<Word>();
    pastList.filter = std::make_shared<LengthLimitFilter<Word>>(3);
    EXPECT_THAT(Values(pastList.GetContent(3)), UnorderedElementsAre("шар", "ум", "лук"));
    pastList.filter = std::make_shared<LengthLimitFilter<Word>>(1);
    EXPECT_THAT(Values(pastList.GetContent(7)),
                UnorderedElementsAre("шар", "ум", "муха", "мама", "лук", "улитка", "утка"));
}

TEST_F(QueriesTest, FreeListTakesOnlyTaughtLettersOnItsFirstRoundThroughThem) {
    Make({{"у", 0, "ау уа ум"}, {"м", 0, "ма мама"}, {"у", 1, "шум ум"}});
    const auto drawn = [&](int position) {
        const std::vector<std::string> values = Values(FreeContentList<Word>(*content, Free(position)).GetContent(6));
        return std::set(values.begin(), values.end());
    };
    // М has fewer than asked and takes the others that can be read; past the first level every letter has been met.
    EXPECT_THAT(drawn(0), ElementsAre("ау", "уа"));
    EXPECT_THAT(drawn(1), ElementsAre("ау", "ма", "мама", "уа", "ум"));
    EXPECT_THAT(drawn(2), ElementsAre("ау", "уа", "ум", "шум"));
}

TEST_F(QueriesTest, LessonListReadsOnFromThePositionWithoutMovingIt) {
    Make({{"м", 0, "ма мам мама"}, {"р", 0, "ра"}, {"", 2, "ум машина"}});
    const RunMinigameArgs args = Lesson("М", 1);
    TrainerContentList<Word> list(*content, args);
    const auto group = std::make_shared<FilterGroup<Word>>();
    group->Add(std::make_shared<LengthLimitFilter<Word>>(4));
    group->Add(std::make_shared<LetterRepetitionFilter>());
    list.filter = group;

    // The repetition filter turns down мам yet lets мама through, and the length limit removes
    // машина. That leaves ма, мама, ум, read from index 1, with a repeat once the words run out.
    EXPECT_THAT(Values(list.GetContent(3)), ElementsAre("мама", "ум", AnyOf("ма", "мама", "ум")));
    EXPECT_EQ(Position(args), 1);
}

TEST_F(QueriesTest, LetterGamesPreferWordsThatBeginWithTheLetter) {
    Make({{"", 0, "мак мама мам дом машина"}});
    const RunMinigameArgs args = Free(1);
    GameLettersContent game(*content, args);
    LettersContentList& list = game.GetContentList();
    list.lettersExceptions = {"у"};
    list.uniqueUnits = true;
    list.worldLengthRange = {3, 4};

    EXPECT_EQ(Text(list.GetLettersAsync().GetResult()), "м");
    EXPECT_EQ(Position(args), 2);
    // Only мак both begins with м and meets the limits: мама and мам repeat a letter, and машина
    // is longer than four. A second word therefore has to be дом, which merely contains м.
    EXPECT_EQ(Text(list.GetWords(1)), "мак");
    EXPECT_THAT(Values(list.GetWords(2)), UnorderedElementsAre("мак", "дом"));
    EXPECT_THAT([&] { GameLettersContent(*content, Lesson("Ф")).GetContentList().GetWords(1); },
                ThrowsMessage<ContentError>(HasSubstr("ф")));
}

TEST_F(QueriesTest, ContentLettersDependOnTheRunMode) {
    Make({});
    const RunMinigameArgs args = Free(0);
    const std::vector<Letter*> letters = ContentLetters(*content, args).LoadContentAsync(5).GetResult();
    EXPECT_THAT(std::set(letters.begin(), letters.end()), SizeIs(5));
    EXPECT_EQ(Position(args), 1);
    EXPECT_EQ(Text(ContentLetters(*content, Lesson("Ё А")).GetContent(1)), "ё а");
    EXPECT_THAT(ContentLetters(*content, Run(MinigameMode::None, 0)).GetContent(3), IsEmpty());
}

TEST_F(QueriesTest, AnyStoredPositionIsSafe) {
    Make({{"а", 0, "мак рак шар"}, {"у", 0, "лук"}});
    for (const int position : {std::numeric_limits<int>::min(), -1, std::numeric_limits<int>::max()}) {
        for (const MinigameMode mode : {MinigameMode::Minigame, MinigameMode::Trainer}) {
            // Makes new arguments for each draw, because a draw moves the position and the next
            // one would no longer start at the extreme value.
            const auto args = [&] { return Run(mode, position, "А"); };
            EXPECT_THAT(Rounds(args(), 3, 1, 2), SizeIs(3));
            EXPECT_THAT(LetterDraw(args(), 1, 1).correctUnits, SizeIs(1));
            EXPECT_THAT(ContentList<Word>::Create(*content, args())->GetContent(2), SizeIs(2));
            EXPECT_THAT(GameLettersContent(*content, args()).GetContentList().GetLetters(), SizeIs(1));
        }
    }
}

} // namespace
} // namespace Ruridid
