#include "data/content/Content.h"
#include "engine/input/Raycaster.h"
#include "engine/physics/Collider.h"
#include "kit/dragdrop/DragDropPosition.h"
#include "minigames/building/OwnSyllables.h"
#include "minigames/building/alien/BuildsSyllables.h"
#include "minigames/building/alien/ContentUnitSlots.h"

namespace Ruridid::Minigames::Alien {

namespace {

class AlienTest : public BuildingFixture {
protected:
    std::vector<BuildsSyllableRound> Rounds(RunMinigameArgs args, int answersCount, const std::string& words = {}) {
        Enter("StubGame: {}\nBuildsSyllablesByLettersContent: {}\n" + words, args);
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
    // The syllables of М are made of А, У and М alone.
    const auto rounds = Rounds(Lesson({"М"}, "Syllables"), 8);
    ASSERT_FALSE(rounds.empty());
    EXPECT_GE(The<BuildsSyllablesByLettersContent>().GetLetters().size(), 33u);
}

TEST_F(AlienTest, ContentWithoutASyllableToBuildOrAnotherLetterIsALoadError) {
    // No syllable of three letters or fewer: the list falls back on its whole database, which has none either.
    EXPECT_THROW(Rounds(From("syl"), 6, "OwnSyllables: {rows: [шарм]}"), ContentError);
    // Only the syllable's own letters exist.
    EXPECT_THROW(Rounds(From("syl"), 4, "OwnSyllables: {rows: [ма]}"), ContentError);
    EXPECT_NO_THROW(Rounds(From("syl"), 2, "OwnSyllables: {rows: [ма]}"));
    // A syllable too long for the places is dropped, and the others are played.
    const auto rounds = Rounds(From("syl"), 4, "OwnSyllables: {rows: [шарм, ум]}");
    ASSERT_FALSE(rounds.empty());
    for (const BuildsSyllableRound& round : rounds)
        EXPECT_EQ(round.word->GetValue(), "ум");
}

class AlienRoundTest : public AlienTest {
protected:
    void SetUp() override {
        EnterVariation("alien", "OwnSyllables: {rows: [мам, у]}\nAlienScenario: {_roundsCount: 2}", From("syl"));
        Bus().Subscribe<SuccessArgs>(
            Bind(this, [this](const SuccessArgs& e) { successes += e.allowGratters ? 100 : 1; }));
        Bus().Subscribe<MistakeArgs>(Bind(this, [this](const MistakeArgs&) { ++mistakes; }));
        // The candies come with the task, and can be taken once it has been said.
        ASSERT_TRUE(app.RunUntil([&] {
            return Candies("м").size() == 2 && Letters().GetFirstCorrectPair() &&
                   app.Object("Camera").Get<PhysicsRaycaster>().IsEnabled();
        }));
        app.Run(1);
    }

    BuildsSyllablesByLettersDragDropController& Letters() const {
        return The<BuildsSyllablesByLettersDragDropController>();
    }

    /// The free candies of a letter that can be taken.
    std::vector<ContentUnitDragDrop*> Candies(const std::string& value) const {
        std::vector<ContentUnitDragDrop*> candies;
        for (const auto& slot : Letters().DragSlots().Slots()) {
            ContentUnitDragDrop& candy = slot->DragDrop();
            if (!candy.IsComplete() && candy.ContentUnit()->GetValue() == value &&
                candy.Object().Get<Collider>().IsEnabled())
                candies.push_back(&candy);
        }
        return candies;
    }

    SceneObject& Place(int index) const { return Letters().CurrentReceivers()->Slots().at(size_t(index))->Object(); }

    void Drop(const SceneObject& item, const SceneObject& target) { Drop(item, OnScreen(target)); }
    void Drop(const SceneObject& item, Vec2 to) {
        const Vec2 from = OnScreen(item);
        Input::Current().PointerDown(0, from);
        for (int i = 1; i <= 20; ++i) {
            Input::Current().PointerMove(0, Lerp(from, to, float(i) / 20));
            app.Step();
        }
        Input::Current().PointerUp(0, to);
        app.Run(0.5f);
    }

    int successes = 0, mistakes = 0;
};

TEST_F(AlienTest, TheLettersComeWithTheTaskAndTheNextRoundsRightAfterTheSyllableIsEaten) {
    EnterScene("alien", Lesson({"м", "а"}, "Syllables"));
    auto& letters = The<BuildsSyllablesByLettersDragDropController>();
    struct Heard : Tracked {
        int successes = 0;
        double roundStarted = 0, syllableSaid = 0;
    } heard;
    int& successes = heard.successes;
    double &roundStarted = heard.roundStarted, &syllableSaid = heard.syllableSaid;
    Bus().Subscribe<SuccessArgs>(Bind(&heard, [&heard](const SuccessArgs&) { ++heard.successes; }));
    Bus().Subscribe<StartRoundArgs>(
        Bind(&heard, [&heard](const StartRoundArgs&) { heard.roundStarted = Time::Now(); }));
    AudioMixer::Current().started += Bind(&heard, [&heard](const PlayingSound& sound) {
        if (sound.address.find("Syllables/") != std::string::npos)
            heard.syllableSaid = Time::Now() + sound.seconds;
    });
    const auto shown = [&] {
        return std::ranges::any_of(letters.DragSlots().Slots(), [](const auto& slot) {
            const SceneObject& candy = slot->DragDrop().Object();
            return candy.IsActive() && candy.Get<Collider>().IsEnabled();
        });
    };
    const auto build = [&] {
        const int before = successes;
        const std::optional<ContentUnitsPair> pair = letters.GetFirstCorrectPair();
        if (!pair)
            return false;
        const Vec2 from = OnScreen(pair->dragDrop->Object()), to = OnScreen(pair->receiver->Object());
        Input::Current().PointerDown(0, from);
        for (int i = 1; i <= 10; ++i) {
            Input::Current().PointerMove(0, Lerp(from, to, float(i) / 10));
            app.Step();
        }
        Input::Current().PointerUp(0, to);
        app.Step(2);
        return successes > before;
    };

    // The candies are there to look at while the task is said, and are taken only once it has been.
    app.Run(0.3f);
    EXPECT_TRUE(shown());
    EXPECT_FALSE(build()) << "taken during the task";
    ASSERT_TRUE(app.RunUntil([&] { return build(); }, 10));
    while (build()) {
    }
    ASSERT_FALSE(letters.GetFirstCorrectPair()) << "the syllable is built";
    const double built = Time::Now();
    syllableSaid = roundStarted = 0;
    ASSERT_TRUE(app.RunUntil([&] { return roundStarted > built; }, 15));
    ASSERT_GT(syllableSaid, built);
    // Once the syllable has been named the alien eats it, and the next letters come without another wait.
    EXPECT_LT(roundStarted - syllableSaid, 2) << "after " << roundStarted - built << " s";
    app.Run(0.3f);
    EXPECT_TRUE(shown());
}

TEST_F(AlienRoundTest, EitherCopyOfARepeatedLetterFillsEitherOfItsPlacesOnceAndAFilledPlaceIsAMistake) {
    Drop(Candies("м").back()->Object(), Place(0));
    EXPECT_EQ(successes, 1);
    // The same letter on its filled place is refused, and told as a mistake.
    Drop(Candies("м").front()->Object(), Place(0));
    EXPECT_EQ(mistakes, 1);
    Drop(Candies("м").front()->Object(), Place(2));
    EXPECT_EQ(successes, 2);
    EXPECT_TRUE(Candies("м").empty());
    // Between the places: neither.
    Drop(Candies("а").front()->Object(), OnScreen(app.Object("Saucer")));
    EXPECT_EQ(mistakes, 1);
    Drop(Candies("а").front()->Object(), Place(1));
    EXPECT_EQ(successes, 3);
}

TEST_F(AlienRoundTest, TheThirdMistakeInARowDealsTheFreeLettersAgainAndASuccessStartsTheCountOver) {
    const auto wrongOnFirstPlace = [&] { Drop(Candies("у").front()->Object(), Place(0)); };
    wrongOnFirstPlace();
    wrongOnFirstPlace();
    Drop(Candies("м").front()->Object(), Place(0));
    wrongOnFirstPlace();
    wrongOnFirstPlace();
    EXPECT_EQ(mistakes, 4);
    EXPECT_EQ(Candies("у").size(), 3u);
    wrongOnFirstPlace();
    // The shuffle hides the free candies and deals them again, and they come back where they can be taken.
    EXPECT_TRUE(app.RunUntil([&] { return Candies("у").empty(); }, 2));
    EXPECT_TRUE(app.RunUntil([&] { return Candies("у").size() == 3 && Candies("м").size() == 1; }, 5));
    EXPECT_EQ(successes, 1);
}

TEST_F(AlienRoundTest, ALetterWhoseFlightIsCutOffFollowsItsSlotAgain) {
    ContentUnitDragDrop& candy = *Candies("м").front();
    Drop(candy.Object(), Place(0));
    ASSERT_TRUE(candy.IsComplete());
    ContentUnitDragDropSlot& slot = candy.Object().Parent()->Get<ContentUnitDragDropSlot>();
    slot.SetVisible(false);
    app.Run(0.2f);
    EXPECT_FALSE(candy.Object().Get<DragDropPosition>().IsEnabled());
    // Showing the slot again cuts the flight off; the lock must go with it.
    slot.SetVisible(true);
    app.Run(0.1f);
    EXPECT_TRUE(candy.Object().Get<DragDropPosition>().IsEnabled());
    EXPECT_LT(glm::distance(candy.Object().Position(), slot.Object().Position()), 0.01f);
}

} // namespace

} // namespace Ruridid::Minigames::Alien
