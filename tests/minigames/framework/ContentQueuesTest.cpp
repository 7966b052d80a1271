/*
 * Checks how games get their content: queues of right and wrong answers, database rows ordered by
 * difficulty, texts with pictures, and a card that shows and speaks a letter. The tests share one
 * scene that holds the queues and queries beside a stub game, with a fixed query supplying the
 * letters where a test needs to choose them. Queries are promises, which the tests run to their
 * end with Await, and failures surface there as ContentError. The place reached in the content is
 * kept in the index carried by the args, so walking on needs the same args object.
 */
#include "minigames/framework/queue/ContentQueues.h"
#include "data/content/Content.h"
#include "data/content/ContentSheets.h"
#include "data/content/ContentUnitsLoader.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "minigames/MinigameFixture.h"
#include "minigames/framework/texts/Text2DBContentQuery.h"
#include "minigames/framework/units/ContentUnitViews.h"
#include "support/Await.h"

#include <set>

namespace Ruridid {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::ThrowsMessage;

class FixedUnits : public ContentUnitsQuery {
public:
    // Ignores the args and completes at once with what `round` holds, so a test has to fill it
    // before asking the queue.
    Promise<IChooseCorrectRound> RunQuery(RunMinigameArgs) override { co_return round; }

    IChooseCorrectRound round;

    BOOST_DESCRIBE_CLASS(FixedUnits, (Component), (), (), ())
};

class GameContents : public MinigameFixture {
protected:
    // The class is registered before Enter because the scene text names it as a component.
    GameContents() : MinigameFixture([](Registry& registry) { registry.Add<FixedUnits>(); }) {
        Enter(R"(
StubGame: {}
FixedUnits: {}
ContentAnswersQueue: {}
ContentAllCorrectAnswersQueue: {}
Text2DBContentQuery: {_text2DB: config/picture-texts}
children:
  Card:
    CircleCollider: 1
    ContentUnitChildViews: {}
    ContentUnitLetterSpeaker: {}
    children: {Picture: {use: templates/units/picture}, Caption: {use: templates/units/label}}
)");
    }

    std::vector<IContentUnit*> Letters(std::vector<std::string> values) {
        return AsUnits(Service<Content>().GetLettersByValues(values));
    }

    /// "+" for a right answer and "-" for a wrong one.
    std::string Stream(std::vector<std::string> right, std::vector<std::string> wrong) {
        // The result has one sign per answer in the order dealt. An answer without a unit becomes
        // "?", which no expected string contains.
        The<FixedUnits>().round = {Letters(right), Letters(wrong)};
        const ContentAnswersRounds rounds = Await(app, The<ContentAnswersQueue>().QueryAnswers(Lesson(), 3));
        std::string stream;
        for (const auto& answer : rounds.GetRounds())
            stream += !answer->GetUnit() ? "?" : answer->IsCorrect() ? "+" : "-";
        return stream;
    }

    // Each call creates a new ContentIndex, so a test that follows the index must hold on to one
    // returned object.
    static RunMinigameArgs FreePlay() {
        return {
            "game", "Game", "Letters", {}, ContentIndex("game"), MinigameMode::Minigame, MinigameContentMode::Letters};
    }
};

TEST_F(GameContents, AQueueOffersFewerWrongAnswersWhenShortAndFailsWithNoRightOne) {
    // Each of the three rounds is a right answer followed by two or three wrong ones, as in
    // "+--+--+--". With no wrong letters at all, a round shrinks to its right answer.
    EXPECT_THAT(Stream({"м"}, {"н", "л"}), MatchesRegex("(\\+---?){3}"));
    EXPECT_EQ(Stream({"м"}, {}), "+++");
    EXPECT_THAT([&] { Stream({}, {"н"}); }, ThrowsMessage<ContentError>(HasSubstr("no right answer")));
    EXPECT_THROW(Await(app, The<ContentAllCorrectAnswersQueue>().QueryAnswers(Lesson({"q"}), 3)), ContentError);
}

TEST_F(GameContents, FreePlayCyclesFiveVoicedLettersInOneOrder) {
    const ContentAnswersRounds content = Await(app, The<ContentAllCorrectAnswersQueue>().QueryAnswers(FreePlay(), 10));
    const auto& answers = content.GetRounds();
    // Asking for 10 yields 30 answers. This must be fatal, as the loop below indexes into the
    // list.
    ASSERT_EQ(answers.size(), 30u);
    std::set<IContentUnit*> letters;
    for (size_t i = 0; i < answers.size(); ++i) {
        // Answer 7 must be the same unit as answer 2, so the order is not shuffled again between
        // cycles.
        EXPECT_EQ(answers[i]->GetUnit(), answers[i % 5]->GetUnit());
        EXPECT_TRUE(answers[i]->GetUnit()->GetAudioClip());
        letters.insert(answers[i]->GetUnit());
    }
    // Without this count, one letter repeated thirty times would pass the check on cycles.
    EXPECT_EQ(letters.size(), 5u);
    EXPECT_THAT(content.GetCorrectUnits(), IsEmpty());
}

TEST_F(GameContents, ALessonWalksItsOwnRowsFromTheEasiest) {
    // The rows are listed out of order on purpose. The lesson's capital letters still match the
    // lower-case rows, and the easiest row, "other", is left out because its letter is not in the
    // lesson.
    const DifficultyDatabase database(
        "rows", DataSourceType::None,
        {{{"а"}, 2, {}, "hard"}, {{"у"}, 0, {}, "other"}, {{"а"}, 1, {}, "first"}, {{"о"}, 1, {}, "second"}});
    const RunMinigameArgs args = Lesson({"А", "О"});
    std::string walked;
    for (int i = 0; i < 20; ++i, args.GetContentIndex().MoveIndex(1))
        walked += RandomRowLetterQuery::QueryRow(database, args).category + " ";
    // Indices 0 to 2 give difficulties 1, 1 and 2, the tie keeping the listed order. From index 3
    // on, the three rows may come in any order, but "other" still may not appear.
    EXPECT_THAT(walked, MatchesRegex("first second hard ((first|second|hard) )+"));
    EXPECT_THROW(RandomRowLetterQuery::QueryRow(database, Lesson({"Я"})), ContentError);
    EXPECT_THROW(RandomRowLetterQuery::QueryRow(DifficultyDatabase(), FreePlay()), ContentError);
}

TEST_F(GameContents, TextsRunHardestFirstAndEveryAnswerHasItsPicture) {
    auto& query = The<Text2DBContentQuery>();
    const RunMinigameArgs args = FreePlay();
    const Text2DBContent first = Await(app, query.QueryContent(args));
    // The query itself moves the index on, from the row it has just used to the next.
    EXPECT_EQ(args.GetContentIndex().GetIndex(), 1);
    EXPECT_EQ(first.GetTextFormat(), query.GetRow(0).text);
    EXPECT_GT(query.GetRow(0).difficulty, query.GetRow(1).difficulty);
    ASSERT_FALSE(first.GetArgs().empty());
    for (const Text2DBArg& arg : first.GetArgs())
        EXPECT_EQ(arg.GetImage(), Service<Content>().GetWordByValue(arg.GetValue())->GetSprite());
    // The comparison above would also hold for two null pictures, so at least one has to be real.
    EXPECT_TRUE(first.GetArgs().front().GetImage());

    // A copy, so the query's own row keeps its words while the altered one is made to fail.
    Text2DBRow unknown = query.GetRow(0);
    unknown.values = "коза абырвалг";
    unknown.answers = "коза кот";
    EXPECT_THROW(Await(app, query.BuildContentAsync(&unknown)), ContentError);
    EXPECT_THROW(Await(app, query.QueryContent(Lesson({"q"}))), ContentError);
}

TEST_F(GameContents, ACardSaysALettersSoundsInTurnAndNothingWithoutAUnit) {
    Letter& letter = *Service<Content>().GetLetterByValue("м");
    // The sounds are loaded beforehand so that loading takes no time from the three seconds in
    // which both must be spoken.
    for (LetterSound* sound : letter.GetLetterSounds())
        Await(app, LoadAudioAsync(*sound));
    auto& views = app.Get<ContentUnitChildViews>("Card");
    views.SetContentUnit(&letter);
    Tap(app.Object("Card"));
    app.Run(3);
    EXPECT_THAT(spoken, ElementsAre("звук-м", "звук-мь"));

    Tap(app.Object("Card"));
    // The unit is removed while its first sound is being spoken. The second sound then does not
    // follow and the next tap adds nothing, so the list grows by one entry, not by two or more.
    views.SetContentUnit(nullptr);
    Tap(app.Object("Card"));
    app.Run(3);
    EXPECT_THAT(spoken, ElementsAre("звук-м", "звук-мь", "звук-м"));
    EXPECT_EQ(app.Get<Text>("Card/Caption").GetText(), "");
    EXPECT_FALSE(app.Get<Sprite>("Card/Picture").image);
}

} // namespace
} // namespace Ruridid
