/*
 * Checks how the game picks its syllables, how the questions of its last stage are built, and how
 * that stage treats taps and voices. Load rules are tested by entering the scene with typed
 * syllables. The stage is tested with the game itself replaced by a stub, so that a test starts
 * each question with RunScenario and waits for the promise it returns. Answers are tapped through
 * the buttons, and the outcome is read from the successes and mistakes sent over the minigame's
 * event bus.
 */
#include "data/content/Content.h"
#include "data/content/ContentUnitsLoader.h"
#include "engine/audio/AudioMixer.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "minigames/building/OwnSyllables.h"
#include "minigames/building/addingsyllables/AddingSyllablesScenario.h"
#include "minigames/building/addingsyllables/ChooseSyllable.h"
#include "support/Await.h"

namespace Ruridid::Minigames::AddingSyllables {

namespace {

class AddingSyllablesTest : public BuildingFixture {
protected:
    /// The scene with its game, whose load has failed or succeeded by now.
    void EnterGame(const std::string& syllables) {
        EnterVariation("adding-syllables", "OwnSyllables: {rows: [" + syllables + "]}", From("syl"));
    }

    /// The scene without its game, to play the last stage by hand.
    void EnterStage() {
        // The null takes the game out of the scene, and the stub in its place runs until its
        // promise is resolved, which no test here does. The scene therefore stays open for as many
        // questions as a test asks.
        EnterVariation("adding-syllables", "AddingSyllablesScenario: ~\nStubGame: {}", From("Syllables"));
        Bus().Subscribe<SuccessArgs>(Bind(this, [this](const SuccessArgs&) { ++successes; }));
        Bus().Subscribe<MistakeArgs>(Bind(this, [this](const MistakeArgs&) { ++mistakes; }));
    }

    Syllable* Unit(const std::string& value) const {
        // An unknown value makes at() throw, so a syllable gone from the content fails the test
        // here and not later as a null pointer.
        return Service<Content>().GetSyllablesByValues(std::vector{value}).at(0);
    }

    // Looks an answer up by the text it shows, so a test does not depend on which button got which
    // syllable. With the same text on several buttons, the first one found is returned.
    Choicer& Showing(const std::string& value) const {
        for (Choicer* choicer : World::Current().FindAll<Choicer>())
            if (choicer->buttonSyllableText().GetText() == value)
                return *choicer;
        throw std::runtime_error("no answer shows " + value);
    }

    int successes = 0, mistakes = 0;
};

TEST_F(AddingSyllablesTest, SyllablesWithoutBothHalvesAreLeftOutAndFewerThanTwoOthersAreALoadError) {
    // The value without halves, "мам", must go, and the two that stay are just enough for the
    // scene to load.
    EnterGame("ма=м+а, мам, му=м+у");
    for (const Syllable* syllable : The<AddingSyllablesScenario>().GetSyllables())
        EXPECT_EQ(syllable->GetSubDivision().size(), 2u) << syllable->GetValue();

    // One syllable only: the last stage would have no wrong answer to offer.
    EnterGame("ма=м+а, мам");
    EXPECT_THAT(app.TakeErrors(), testing::Contains(testing::HasSubstr("fewer than two syllables")));
}

TEST_F(AddingSyllablesTest, TheLastStageAsksEachOfTwoSyllablesAndOffersTheOtherOnEveryWrongButton) {
    EnterStage();
    Syllable* ma = Unit("ма");
    Syllable* mu = Unit("му");
    // The pool holds each syllable twice, yet it counts as two different ones. The questions must
    // alternate, as in ма, му, ма, and the right answer stands first in each list.
    const auto questions = AddingSyllablesScenario::BuildStage2({ma, mu, ma, mu}, 3);
    ASSERT_EQ(questions.size(), 3u);
    EXPECT_EQ(questions[0].front(), questions[2].front());
    EXPECT_NE(questions[0].front(), questions[1].front());
    for (const auto& answers : questions) {
        ASSERT_EQ(answers.size(), 3u);
        // With only one other syllable to offer, both wrong buttons show it: a question about "ма"
        // reads ма, му, му.
        EXPECT_EQ(answers[1], answers[2]);
        EXPECT_NE(answers[0], answers[1]);
    }
}

TEST_F(AddingSyllablesTest, TheFirstTapDecidesAndATapWhileNothingIsAskedCountsForNothing) {
    EnterStage();
    auto& stage = The<ChooseSyllableScenario>();
    Syllable* ma = Unit("ма");
    Syllable* mu = Unit("му");
    Syllable* am = Unit("ам");
    const Promise<> first = stage.RunScenario({ma, mu, am}, ma);
    // Before the task is said: the right answer and then a wrong one.
    app.Run(0.2f);
    Showing("ма").GetButton().Click();
    Showing("му").GetButton().Click();
    ASSERT_TRUE(app.RunUntil([&] { return first.IsCompleted(); }, 10));
    // The mistake count stays at zero because the second tap came after the question had been
    // decided.
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(mistakes, 0);

    // The right answer is tappable again as it hides; tapped now, it must not answer the next question.
    Showing("ма").GetButton().Click();
    // The stage keeps its verdict in a field that outlives a question, so a late tap that set it
    // would answer the next one unasked.
    EXPECT_FALSE(stage.isCorrect);
    const Promise<> second = stage.RunScenario({mu, ma, am}, mu);
    app.Run(4);
    // Four seconds without a tap show that nothing was carried over from the first question.
    EXPECT_FALSE(second.IsCompleted());
    Showing("ам").GetButton().Click();
    app.Run(4);
    // A wrong answer is counted but leaves the question open, and only the right one below
    // completes the promise.
    EXPECT_EQ(mistakes, 1);
    Showing("му").GetButton().Click();
    ASSERT_TRUE(app.RunUntil([&] { return second.IsCompleted(); }, 10));
    EXPECT_EQ(successes, 2);
}

TEST_F(AddingSyllablesTest, TheStageSaysOneThingAtATimeAndEachToItsEnd) {
    EnterStage();
    auto& stage = The<ChooseSyllableScenario>();
    std::vector<Syllable*> syllables{Unit("ма"), Unit("му"), Unit("ам")};
    // What a tap stops is the child's skip; anything else stopped early was cut off by the stage.
    struct Cuts : Tracked {
        void OnStopped(const PlayingSound& sound) {
            // Any voice stopped outside a tap is noted, with no allowance for silence at its end
            // as VoiceLog makes.
            if (sound.group == AudioGroup::Voice && !tapping)
                lines.push_back(sound.address);
        }
        bool tapping = false;
        std::vector<std::string> lines;
    } cuts;
    AudioMixer::Current().stopped += Bind(&cuts, &Cuts::OnStopped);
    const auto tap = [&](const std::string& value) {
        // The flag is up only during the click, so it excuses just the voices stopped inside that
        // call. A line that the stage stops in a later frame still counts as cut.
        cuts.tapping = true;
        Showing(value).GetButton().Click();
        cuts.tapping = false;
    };
    int clashFrames = 0, longest = 0;
    std::string clash;
    const auto watch = [&] {
        std::vector<std::string> voices;
        for (const PlayingSound& sound : AudioMixer::Current().Playing())
            if (sound.group == AudioGroup::Voice)
                voices.push_back(sound.address);
        // Counts frames in a row: a single frame with fewer than two voices starts the count again
        // from zero.
        clashFrames = voices.size() > 1 ? clashFrames + 1 : 0;
        if (clashFrames > longest) {
            longest = clashFrames;
            clash = voices[0] + " " + voices[1];
        }
    };
    // Three delays, each with and without a wrong answer first, make six rounds, so that taps fall
    // at different points of what the stage says.
    for (const float delay : {0.2f, 1.0f, 3.0f}) {
        for (const bool wrongFirst : {false, true}) {
            const Promise<> round = stage.RunScenario(syllables, syllables[0]);
            // The condition is false each time, so this runs for the whole delay and serves only
            // to look at the voices as it goes.
            app.RunUntil(
                [&] {
                    watch();
                    return false;
                },
                delay);
            if (wrongFirst) {
                tap("му");
                app.RunUntil(
                    [&] {
                        watch();
                        return false;
                    },
                    4);
                // After the four seconds for the reply to the mistake, the delay is waited again,
                // so the right tap also comes at a varied moment.
                app.RunUntil(
                    [&] {
                        watch();
                        return false;
                    },
                    delay);
            }
            tap("ма");
            ASSERT_TRUE(app.RunUntil(
                [&] {
                    watch();
                    return round.IsCompleted();
                },
                10));
        }
    }
    // A short overlap is accepted, up to nine frames in a row, and a tenth fails with the names of
    // the voices.
    EXPECT_LE(longest, 9) << clash;
    EXPECT_THAT(cuts.lines, testing::IsEmpty());
}

TEST_F(AddingSyllablesTest, ALongSyllableIsNamedToItsEndBeforeTheAnswersGo) {
    EnterStage();
    std::vector<Syllable*> syllables{Unit("ещ"), Unit("ма"), Unit("му")};
    // The voices are loaded up front, so loading does not shift the timing of the round.
    for (Syllable* syllable : syllables)
        Await(app, LoadAudioAsync(*syllable));
    VoiceLog voices;
    const Promise<> round = The<ChooseSyllableScenario>().RunScenario(syllables, syllables[0]);
    // The tap comes only after four seconds, when the task has had time to be said.
    app.Run(4);
    voices.childActing = true;
    Showing("ещ").GetButton().Click();
    voices.childActing = false;
    ASSERT_TRUE(app.RunUntil([&] { return round.IsCompleted(); }, 10));
    EXPECT_TRUE(Said("ещ"));
    // The two checks belong together: the name must have been started, and no line may have been
    // stopped with more than a tenth of a second left to hear.
    EXPECT_THAT(voices.cutLines, testing::IsEmpty());
}

} // namespace

} // namespace Ruridid::Minigames::AddingSyllables
