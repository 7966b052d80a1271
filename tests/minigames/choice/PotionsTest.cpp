/*
 * Checks the rounds that the potions game deals from the real content, without playing it. The
 * component is loaded alone and asked for rounds over many letters and positions, and the last
 * test calls the query for lesson values directly.
 */
#include "minigames/choice/potions/PotionsScenario.h"

#include "data/content/Content.h"
#include "minigames/MinigameFixture.h"
#include "support/Await.h"

namespace Ruridid::Minigames::Potions {
namespace {

class PotionsTest : public MinigameFixture {};

TEST_F(PotionsTest, EveryLessonIsDealtWholeAndNoValueIsBothRightAndWrong) {
    auto& content = app.Load("PotionsRoundAnswersContent: {}").Get<PotionsRoundAnswersContent>();
    for (const char* database : {"Syllables", "Words"}) {
        for (const std::string& letter : Service<Content>().RequireDatabase("Letters").GetLettersOrder()) {
            // Beside ordinary positions, a negative one and the largest int check that an index
            // far out of range still deals whole rounds.
            for (const int index : {0, 1, -3, std::numeric_limits<int>::max()}) {
                SCOPED_TRACE(Format("{0} {1} {2}", database, letter, index));
                const RunMinigameArgs args = Lesson({letter}, database);
                args.GetContentIndex().SetIndex(index);
                std::set<std::string> asked;
                for (const RoundAnswers& round : Await(app, content.GetRoundsAsync(args))) {
                    std::set<std::string> shown;
                    for (const RoundAnswerPtr& answer : round.GetAll())
                        shown.insert(answer->GetUnit()->GetValue());
                    for (const RoundAnswerPtr& answer : round.GetCorrect())
                        asked.insert(answer->GetUnit()->GetValue());
                    // A round has seven answers. The set drops repeats, so a value that is both
                    // right and wrong would leave six.
                    EXPECT_EQ(shown.size(), 7u);
                }
                // `asked` lives across the rounds of one game, so eight distinct right values must
                // come up in it.
                EXPECT_EQ(asked.size(), 8u);
            }
        }
    }
}

TEST_F(PotionsTest, FreePlayOnLettersIsDealtWholeFromEveryPosition) {
    auto& content = app.Load("PotionsRoundAnswersContent: {}").Get<PotionsRoundAnswersContent>();
    const RunMinigameArgs args{"game",
                               "Game",
                               "SimilarLetters",
                               {},
                               ContentIndex("game"),
                               MinigameMode::Minigame,
                               MinigameContentMode::Letters};
    for (int index = 0; index <= 40; ++index) {
        args.GetContentIndex().SetIndex(index);
        for (const RoundAnswers& round : Await(app, content.GetRoundsAsync(args)))
            EXPECT_EQ(round.GetAll().size(), 7u) << index;
    }
}

TEST_F(PotionsTest, ALessonWalksItsLettersValuesAGameAtATime) {
    const auto& content = app.Load("PotionsRoundAnswersContent: [1, 4, 2]").Get<PotionsRoundAnswersContent>();
    const DifficultyDatabase& database = Service<Content>().RequireDatabase("Syllables");
    const RunMinigameArgs args = Lesson({"М"}, "Syllables");
    // Two calls with the same arguments give successive pairs, so the place in the list is carried
    // over from call to call and the order of these lines matters.
    EXPECT_THAT(content.QueryTrainerValues(database, args), testing::ElementsAre("ма", "му"));
    EXPECT_THAT(content.QueryTrainerValues(database, args), testing::ElementsAre("ам", "ум"));
}

} // namespace
} // namespace Ruridid::Minigames::Potions
