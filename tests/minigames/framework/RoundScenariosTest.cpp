/*
 * Tests how the scenario classes turn a lesson's letters into rounds of right and wrong answers.
 * Play enters a scene on small made-up content, the game doubles derive from the scenarios and
 * note what each round receives, and the tests read the notes back through The<Played>(). A round
 * ends at once in these doubles, so the notes are complete when Play returns. The expected values
 * rest on the order and number of units in SmallContentInstaller, so a change there shifts them.
 */
#include "minigames/MinigameFixture.h"
#include "minigames/framework/rounds/ChooseCorrectLettersScenario.h"
#include "minigames/framework/rounds/MinigameChooseCorrectLetterScenario.h"
#include "minigames/framework/rounds/MinigameChooseCorrectScenario.h"

namespace Ruridid {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
using Values = std::vector<std::string>;

/// Five syllables with "м", harder ones listed first; two with "к", one with "с" and none with "у".
class SmallContentInstaller : public Installer {
    void InstallBindings(Container& container) override {
        constexpr auto kNone = ImportContentRequirements::None;
        ContentSource source;
        for (const std::string letter : {"а", "у", "м", "к", "с"}) {
            source.lettersSounds.emplace_back().value = letter;
            source.letters.emplace_back(letter, letter, Values{letter}, kNone);
        }
        // The "м" row of difficulty 1 stands before the one of difficulty 0, so taking rows as
        // they come would offer "мак" first. The tests expect the order "ма", "ам", "мм", "мак",
        // "мам".
        const std::vector<DifficultyData> rows = {{{"к"}, 0, {"ка", "ак"}, {}},
                                                  {{"с"}, 0, {"са"}, {}},
                                                  {{"м"}, 1, {"мак", "мам"}, {}},
                                                  {{"м"}, 0, {"ма", "ам", "мм"}, {}}};
        // Every unit named in a row also becomes a syllable, eight in all, so the rows refer to
        // nothing that the content lacks.
        for (const DifficultyData& row : rows)
            for (const std::string& value : row.units)
                source.syllables.emplace_back(value, value, Values(), Values(), Values(), kNone);
        source.difficultyDatabase.emplace_back("Small", DataSourceType::Syllables, rows);
        container.BindNew<Content>(source);
    }

    BOOST_DESCRIBE_CLASS(SmallContentInstaller, (Installer), (), (), ())
};

/// What a game was given, as it played every round at once.
struct Played {
    // Turns a round into a line such as "м 2+2": the first task unit, then the counts of right and
    // wrong answers. The right values of all rounds run on in one list, so a test tells the rounds
    // apart by the counts.
    void Add(const RoundAnswers& answers) {
        for (const RoundAnswerPtr& answer : answers.GetCorrect())
            right.push_back(answer->GetUnit()->GetValue());
        rounds.push_back(Format("{0} {1}+{2}", answers.GetTaskUnits().at(0)->GetValue(), answers.GetCorrect().size(),
                                answers.GetIncorrect().size()));
    }

    Values rounds, right;
};

class LettersGame : public ChooseCorrectLettersScenario, public Played {
    Promise<> OnRunRound(RoundArgs round) override {
        // The scenario's own taskUnits must already be those of this round when the round starts.
        EXPECT_EQ(taskUnits, round.answers.GetTaskUnits());
        Add(round.answers);
        return {};
    }

    BOOST_DESCRIBE_CLASS(LettersGame, (ChooseCorrectLettersScenario), (), (), ())
};

class LetterGame : public MinigameChooseCorrectLetterScenario, public Played {
    Promise<> OnRunRound(RoundArgs round) override {
        Add(round.answers);
        return {};
    }

    BOOST_DESCRIBE_CLASS(LetterGame, (MinigameChooseCorrectLetterScenario), (), (), ())
};

class ChoiceGame : public MinigameChooseCorrectScenario<>, public Played {
    // The bus events and the rounds go into the same list, so a test can check their order against
    // each other. Subscribing at creation is early enough to catch the event that starts the game.
    void OnCreate() override {
        eventBus->Subscribe<StartMinigameArgs>(Bind(this, [this](const StartMinigameArgs& event) {
            right.push_back(Format("game {0} {1}", event.roundsCount, event.questionsCount));
        }));
        eventBus->Subscribe<StartRoundArgs>(Bind(this, [this] { right.push_back("start"); }));
        eventBus->Subscribe<CompleteRoundArgs>(Bind(this, [this] { right.push_back("complete"); }));
    }

    Promise<> OnRunRound(ChooseCorrectRoundArgs round) override {
        right.push_back(
            Format("{0}: {1}+{2}", round.index, round.round.correctUnits.size(), round.round.incorrectUnits.size()));
        return {};
    }

    BOOST_DESCRIBE_CLASS(ChoiceGame, (MinigameChooseCorrectScenario), (), (), ())
};

class RoundScenariosTest : public MinigameFixture {
protected:
    RoundScenariosTest()
        : MinigameFixture([](Registry& registry) {
              // These names are what the scene texts in the tests use, so both must change
              // together.
              registry.AddAs<SmallContentInstaller>("SmallContentInstaller");
              registry.AddAs<LettersGame>("LettersGame");
              registry.AddAs<LetterGame>("LetterGame");
              registry.AddAs<ChoiceGame>("ChoiceGame");
          }) {}

    /// Gives the content position after the load.
    int Play(const std::string& game, Values letters, int position = 0) {
        const RunMinigameArgs args = Lesson(std::move(letters), "Small");
        // The position has to be set before Enter, since the load picks units from it and moves it
        // on.
        args.GetContentIndex().SetIndex(position);
        Enter("SmallContentInstaller: {}\n" + game, args);
        return args.GetContentIndex().GetIndex();
    }

    const std::string lettersGame = "LettersGame: {_content: .}\nChooseCorrectLettersScenarioContent: {_totalCount: 4}";
};

TEST_F(RoundScenariosTest, LettersTakeTurnsAndTheirUnitsComeEasiestFirst) {
    // Capital letters in the lesson still find the lower-case content. Three rounds take "м", "к"
    // and "м" again, and the position moves by 2, the number of units taken for a letter, not by
    // the number of rounds.
    EXPECT_EQ(Play(lettersGame, {"М", "К"}), 2);
    EXPECT_THAT(The<Played>().rounds, ElementsAre("м 2+2", "к 2+2", "м 1+3"));
    // With the total at 4, the last round asks for one right answer and so has three wrong ones;
    // it starts again from the letter's first unit, "ма".
    EXPECT_THAT(The<Played>().right, ElementsAre("ма", "ам", "ка", "ак", "ма"));

    // Position 2 starts at the third easiest unit, "мм", followed by "мак"; the second and third
    // rounds repeat from the same place.
    EXPECT_EQ(Play(lettersGame, {"м"}, 2), 4);
    EXPECT_THAT(The<Played>().right, ElementsAre("мм", "мак", "мм", "мак", "мм"));
}

TEST_F(RoundScenariosTest, ShortContentGivesFewerAnswers) {
    Play("LettersGame: {_content: .}\nChooseCorrectLettersScenarioContent: {}", {"с", "м"}, 99);
    // "с" has the one unit "са", so it gives one right answer wherever two are wanted. For "м"
    // just "ка", "ак" and "са" can be wrong, hence 3. A position of 99, far past the end of either
    // list, still gives answers.
    EXPECT_THAT(The<Played>().rounds, ElementsAre("с 1+5", "м 2+3", "с 1+6"));

    Play("LetterGame: {}", {"м"});
    // The five units with "м" are dealt out over three rounds as 2, 2 and 1 without a repeat.
    // Their order is left open.
    EXPECT_THAT(The<Played>().right, UnorderedElementsAre("ма", "ам", "мм", "мак", "мам"));
    EXPECT_THAT(The<Played>().rounds, ElementsAre("м 2+3", "м 2+3", "м 1+3"));
}

TEST_F(RoundScenariosTest, ContentWithNothingToAskFailsTheLoadWithAMessage) {
    const std::tuple<std::string, Values, const char*> cases[] = {
        {lettersGame, {"у"}, "nothing with the letter 'у'"},
        {lettersGame, {"я"}, "no letter 'я'"},
        {lettersGame, {}, "no letters"},
        {"LettersGame: {_content: .}\nChooseCorrectLettersScenarioContent: {_roundsCount: 0}", {"м"}, "one round"},
        {"LetterGame: {_roundsCount: 0}", {"м"}, "one round"},
        {"LetterGame: {}", {"у"}, "Small"},
    };
    for (const auto& [game, letters, message] : cases) {
        Play(game, letters);
        // Exactly one error is expected for each case, and the player ends up on the map instead
        // of in a broken game.
        EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr(message)));
        EXPECT_EQ(World::Current().SceneName(), "game-map");
    }
}

TEST_F(RoundScenariosTest, APreparedRoundIsOneQuestion) {
    Play("ChoiceGame: {_roundsCount: 2, _correctCount: 2, _incorrectCount: 1}", {"м"});
    // Each prepared round counts as one question, so 2 rounds give 2 questions. The start event
    // comes before a round runs and the completion after it, and round indices count from 0.
    EXPECT_THAT(The<Played>().right,
                ElementsAre("game 2 2", "start", "0: 2+1", "complete", "start", "1: 2+1", "complete"));
}

} // namespace

} // namespace Ruridid
