#include "data/content/Content.h"
#include "minigames/building/alien/BuildsSyllables.h"
#include "minigames/choice/OwnWordsFixture.h"

namespace Ruridid::Minigames::Alien {

namespace {

class AlienTest : public OwnWordsFixture {
protected:
    std::vector<BuildsSyllableRound> Rounds(RunMinigameArgs args, int answersCount, const std::string& words = {}) {
        Enter("StubGame: {}\nBuildsSyllablesByLettersContent: {}\n" + words, std::move(args));
        return Await(app, The<BuildsSyllablesByLettersContent>().CreateRoundsAsync(args, 5, answersCount));
    }

    static std::set<std::string> Values(const std::vector<IContentUnit*>& units) {
        std::set<std::string> values;
        for (const IContentUnit* unit : units)
            values.insert(unit->GetValue());
        return values;
    }
};

TEST_F(AlienTest, EveryFreeSlotGetsAnotherLetterEvenWhenThePoolStartsWithTheSyllablesOwn) {
    // The syllables' own letters once filled the pool up to its count and left a free slot nothing to take.
    for (const int slots : {3, 4, 6}) {
        for (const BuildsSyllableRound& round : Rounds(Lesson({"М"}, "Syllables"), slots)) {
            ASSERT_EQ(round.allAnswers.size(), size_t(slots));
            const std::set<std::string> own = Values(round.correctAnswers);
            int others = 0;
            for (const IContentUnit* answer : round.allAnswers) {
                ASSERT_NE(answer, nullptr);
                others += own.contains(answer->GetValue()) ? 0 : 1;
            }
            EXPECT_EQ(others, slots - int(round.correctAnswers.size())) << round.word->GetValue();
        }
    }
}

TEST_F(AlienTest, ALessonOfTheFirstLettersStillFillsItsSlotsFromTheWholeAlphabet) {
    const auto rounds = Rounds(Lesson({"А", "У"}, "Syllables"), 6);
    ASSERT_FALSE(rounds.empty());
    EXPECT_GE(The<BuildsSyllablesByLettersContent>().GetLetters().size(), 33u);
}

TEST_F(AlienTest, ContentWithoutASyllableToBuildOrAnotherLetterIsALoadError) {
    // No syllable of three letters or fewer: the list falls back on its whole database, which has none either.
    EXPECT_THROW(Rounds(From("db"), 6, "OwnWords: {rows: [шарм]}"), ContentError);
    // Only the syllable's own letters exist.
    EXPECT_THROW(Rounds(From("db"), 4, "OwnWords: {rows: [ма-ма]}"), ContentError);
    EXPECT_NO_THROW(Rounds(From("db"), 2, "OwnWords: {rows: [ма-ма]}"));
}

} // namespace

} // namespace Ruridid::Minigames::Alien
