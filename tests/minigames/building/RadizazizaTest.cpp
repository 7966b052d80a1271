/*
 * Tests the snake game on its real scene, entered through `BuildingFixture` with small yaml
 * overrides. The cases cover the choice of words and its load errors, the coloured label, the
 * limit on steering and the body that carries the letters. They call the components directly
 * rather than play with a pointer, and check load errors by taking them from the app.
 */
#include "data/content/Content.h"
#include "engine/scene/App.h"
#include "engine/text/Text.h"
#include "minigames/building/OwnSyllables.h"
#include "minigames/building/radizaziza/RadizazizaScenario.h"
#include "minigames/building/radizaziza/SnakeBody.h"
#include "minigames/building/radizaziza/SnakeSteering.h"

namespace Ruridid::Minigames::Radizaziza {

namespace {

using namespace BusEvents;

class RadizazizaTest : public BuildingFixture {
protected:
    void EnterGame(const std::string& yaml, RunMinigameArgs args = From("Words", {"С"})) {
        EnterVariation("radizaziza", yaml, std::move(args));
    }

    std::vector<IContentUnit*> Letters(const std::string& word) const {
        return AsUnits(Service<Content>().GetWordByValue(word)->GetLetters());
    }
};

TEST_F(RadizazizaTest, WordsLongerThanTheLimitAreLeftOutAndAFieldTooSmallOrNoWordIsALoadError) {
    // "мама" has four letters and "машина" six, so a limit of five keeps the first alone. With
    // "машина" as the sole word, as in the next scene, nothing is left and the load reports an
    // error.
    EnterGame("OwnWords: {rows: [ма-ма ма-ши-на]}", From("db"));
    for (const Word* word : The<RadizazizaScenario>().GetWords())
        EXPECT_EQ(word->GetValue(), "мама");

    EnterGame("OwnWords: {rows: [ма-ши-на]}", From("db"));
    EXPECT_THAT(app.TakeErrors(), testing::Contains(testing::HasSubstr("no word of at most 5 letters")));

    // A longest word of 30 letters would need at least as many berries.
    EnterGame("RadizazizaScenario: {_lengthLimit: 30}");
    EXPECT_THAT(app.TakeErrors(), testing::Contains(testing::HasSubstr("fewer than the longest word")));
}

TEST_F(RadizazizaTest, TheLabelColoursTheEatenTheCurrentAndTheLaterLettersAndRefusesABrokenFormat) {
    EnterGame("children: {Word/Text: {UISnakeTaskTextVew: {_doneLetterFormat: '[{0}]', _currentLetterFormat: '<{0}>', "
              "_nextLetterFormat: '{0}'}}}");
    auto& label = The<UISnakeTaskTextVew>();
    label.SetContent(Letters("сок"));
    // Index 1 makes letter 0 done, letter 1 current and letter 2 a later one. Index 3 is one past
    // the end of the word, which leaves no current letter and shows the three as done.
    label.SetCurrentIndex(1);
    EXPECT_EQ(label.BuildsText(), "[с]<о>к");
    label.SetCurrentIndex(3);
    EXPECT_EQ(label.BuildsText(), "[с][о][к]");

    EnterGame("children: {Word/Text: {UISnakeTaskTextVew: {_currentLetterFormat: '{3}'}}}");
    EXPECT_THROW(The<UISnakeTaskTextVew>().BuildLetter(0, "с"), ArgumentError);
    app.TakeErrors();
}

TEST_F(RadizazizaTest, TheHeadSteersWithinSixtyDegreesOfStraightRight) {
    EnterGame("");
    const auto& steering = The<RadizazizaScrollInputListener>();
    const auto degrees = [&](Vec2 direction) {
        const Vec2 limited = steering.LimitDirection(glm::normalize(direction));
        return glm::degrees(std::atan2(limited.y, limited.x));
    };
    EXPECT_NEAR(degrees({1, 0}), 0, 0.01);
    EXPECT_NEAR(degrees({1, 1}), 45, 0.01);
    // Straight up is 90 degrees and comes back as 60. The next two point almost straight left, at
    // about 174 and -174 degrees, and the sign of y decides which limit they get.
    EXPECT_NEAR(degrees({0, 1}), 60, 0.01);
    EXPECT_NEAR(degrees({-1, 0.1f}), 60, 0.01);
    EXPECT_NEAR(degrees({-1, -0.1f}), -60, 0.01);
}

TEST_F(RadizazizaTest, ABodyGoingRightReadsItsWordFromTheTailToTheHeadAndAFreshWordStartsBare) {
    EnterGame("");
    auto& trail = The<SnakeTrail>();
    trail.SetContent(Letters("сок"));
    trail.AddSegments(3);
    // Two seconds of frames to the right stretch the body out behind its head, so sorting by x
    // lists the tail first.
    for (int frame = 0; frame < 120; ++frame)
        trail.UpdateScroll({0.1f, 0}, 1 / 60.f);
    std::vector<const SnakeSegment*> segments;
    for (const auto& segment : trail.Segments())
        segments.push_back(segment.Get());
    std::ranges::sort(segments, {}, [](const SnakeSegment* segment) { return segment->Position().x; });
    std::string word;
    for (const SnakeSegment* segment : segments)
        word += segment->Object().FindInChildren<Text>()->GetText();
    EXPECT_EQ(word, "сок");

    trail.Clear();
    app.Run(0.1f);
    EXPECT_TRUE(trail.Segments().empty());
    EXPECT_EQ(trail.SegmentCount(), 0);
}

TEST_F(RadizazizaTest, TwoWordsOnOneBodyKeepAGapBetweenThem) {
    EnterGame("");
    auto& trail = The<SnakeTrail>();
    trail.Clear();
    trail.AddUnits(Letters("сок"));
    trail.AddUnits(Letters("оса"));
    // Two words of three letters and the gap between them make 3 + 1 + 3 = 7 units, though the
    // body has one segment so far.
    EXPECT_EQ(trail.UnitsCount(), 7);
    EXPECT_EQ(trail.SegmentCount(), 1);
    EXPECT_EQ(trail.GetCurrentUnit()->GetValue(), "о");
}

} // namespace

} // namespace Ruridid::Minigames::Radizaziza
