/*
 * Checks how the shopping game picks its list of words and that a list longer than the board can
 * still be played. The tests of content deal rounds from one or two categories of letters used as
 * words and compare the right and wrong answers. The last test plays the scene and drops all the
 * purchases.
 */
#include "engine/render/Sprite.h"
#include "minigames/choice/OwnWordsFixture.h"
#include "minigames/framework/answers/CatchingBucket.h"

namespace Ruridid::Minigames::Shopping {

namespace {

using ShoppingTest = OwnWordsFixture;
using testing::ElementsAre;

TEST_F(ShoppingTest, ThePositionPicksTheCategoryAndWhereItsListStarts) {
    const RunMinigameArgs args = From("db", 3);
    // The rows hold two categories, "я" alone and the thirteen letters from "а". Position 3 takes
    // the second one and skips its first five words, so the list is е, ж, з, и, к, dealt as 2, 2
    // and 1.
    const auto rounds = Deal("OwnWords: {rows: [я, а б в г д е ж з и к л м н]}\n"
                             "ShoppingRoundAnswersContent: {_useRandomCategory: false}",
                             args);
    ASSERT_EQ(rounds.size(), 3u);
    EXPECT_THAT(Values(rounds[0].GetCorrect()), ElementsAre("е", "ж"));
    EXPECT_THAT(Values(rounds[1].GetCorrect()), ElementsAre("з", "и"));
    EXPECT_THAT(Values(rounds[2].GetCorrect()), ElementsAre("к"));
    // The deal writes the starting index back into the arguments: 3 went in, and 5 is the place of
    // "е" in its category.
    EXPECT_EQ(args.GetContentIndex().GetIndex(), 5);
}

TEST_F(ShoppingTest, AWordListedTwiceIsNeitherBoughtTwiceNorOfferedAsWrong) {
    for (const int position : {0, 2, 100}) {
        const auto rounds =
            Deal("OwnWords: {rows: [а а б б в в г г д д е ж з и к л м]}\nShoppingRoundAnswersContent: {}",
                 From("db", position));
        std::set<std::string> list;
        for (const RoundAnswers& round : rounds)
            for (const std::string& value : Values(round.GetCorrect()))
                list.insert(value);
        // The set merges repeats, so a word bought in two rounds would leave fewer than five.
        EXPECT_EQ(list.size(), 5u);

        for (const RoundAnswers& round : rounds) {
            const auto all = Values(round.GetAll());
            EXPECT_EQ(std::set(all.begin(), all.end()).size(), 8u);
            for (const std::string& value : Values(round.GetIncorrect()))
                EXPECT_FALSE(list.contains(value)) << value;
        }
    }
}

TEST_F(ShoppingTest, TooSmallACategoryOrAnUnknownDatabaseFailsTheLoad) {
    // There are twelve entries, but "л" stands twice. Eleven different words are one too few for a
    // list of five and seven wrong answers.
    const std::string yaml = "OwnWords: {rows: [а б в г д е ж з и к л л]}\nShoppingRoundAnswersContent: {}";
    EXPECT_THROW(Deal(yaml, From("db")), ContentError);
    EXPECT_THROW(Deal(yaml, From("other")), ContentError);
}

TEST_F(ShoppingTest, AListLongerThanTheBoardCanStillBeBought) {
    EnterVariation("shopping", "ShoppingRoundAnswersContent: {_correctCount: 6}", From("Shopping"));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(testing::HasSubstr("Not enough board texts")));
    // The wait is set up before the drops, so that the completion cannot be missed.
    const auto completed = Bus().WaitEvent<CompleteMinigameArgs>(app.Object("."));

    const IContentUnit* last = nullptr;
    for (int i = 0; i < 6; ++i)
        last = DropRightAnswer("Trolley").GetAnswer()->GetUnit();
    EXPECT_EQ(The<BucketPlace>().Object().FindInChildren<Sprite>()->image, last->GetSprite())
        << "the sixth purchase lies in the first of five places";
    Await(app, completed);
}

} // namespace

} // namespace Ruridid::Minigames::Shopping
