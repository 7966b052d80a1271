/*
 * Presses its way through the profile questions as a player would and checks which answers reach
 * the stored profile. The helpers wait for a dialog, press buttons by path such as
 * "AgeQuestion/Next" and sit out the progress screen, so a test reads in the order of the screens:
 * gender, age, skills, progress. The short form leaves the skills out. The last test covers only
 * how the progress percentage is rounded.
 */
#include "engine/platform/Json.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "map/GuidanceFixture.h"
#include "map/MapEvents.h"
#include "services/profile/UIUserProfileScenario.h"
#include "shell/events/EventBus.h"

namespace Ruridid {
namespace {

class QuestionnaireTest : public GuidanceFixture {
protected:
    QuestionnaireTest() { CompleteTutorials(); }

    bool IsShowing(std::string_view dialog) const { return Get<DialogBase>(dialog).IsShowing(); }
    const UserProfile& Answers() const { return Profile().GetUserData(); }

    // Gives the dialog a second to appear. An empty list presses Next alone and so accepts
    // whatever is already selected. A failed ASSERT_TRUE leaves this helper, not the calling test.
    void Answer(const std::string& dialog, const std::vector<std::string>& answers) {
        app.Run(1);
        ASSERT_TRUE(IsShowing(dialog)) << dialog;
        for (const std::string& answer : answers)
            Press(dialog + "/" + answer);
        Press(dialog + "/Next", 0.1f);
    }

    // The three seconds let the bar finish, because Next has no effect before that.
    void PassProgressScreen() {
        app.Run(3);
        Press("ProfileProcess/Next");
    }
};

TEST_F(QuestionnaireTest, NothingIsStoredBeforeTheProgressScreenHasBeenClosed) {
    Profile().UpdateUserProfile(UserGender::None, {}, UserSkills::None);
    OpenMap();
    EXPECT_FALSE(Object("WardrobeButton").IsActive());
    // No gender is chosen yet, so this press must not advance: the next call still expects the
    // same question.
    Press("GenderQuestion/Next");
    Answer("GenderQuestion", {"Girl", "Boy"});
    Answer("AgeQuestion", {"Oldest"});
    // The second press of Syllables takes it back, which leaves Letters and Words.
    Answer("SkillsQuestion", {"Letters", "Syllables", "Words", "Syllables"});

    app.Run(1);
    Get<Button>("ProfileProcess/Next").Click();
    app.Run(3);
    EXPECT_TRUE(IsShowing("ProfileProcess")) << "Next is ignored while the bar moves";
    EXPECT_TRUE(Profile().NeedUserProfileDialog());

    PassProgressScreen();
    EXPECT_EQ(Answers().GetGender(), UserGender::Male);
    EXPECT_EQ(Answers().GetAgeRange(), (RangeInteger{7, 8}));
    EXPECT_EQ(Answers().GetSkills(), UserSkills::Letters | UserSkills::Words);
    EXPECT_TRUE(Object("WardrobeButton").IsActive());
}

TEST_F(QuestionnaireTest, AStoredProfileIsAskedAgainOnlyWhenForced) {
    OpenMap();
    EXPECT_FALSE(IsShowing("GenderQuestion"));
    EXPECT_TRUE(The<UIUserProfileScenarioRunner>().WaitRunComplete().IsCompleted());

    OpenMap(Json::Read<RunGameMapArgs>(R"({"_forceUserProfile":true})"));
    Answer("GenderQuestion", {"Boy"});
    Answer("AgeQuestion", {"Middle"});
    Answer("SkillsQuestion", {});
    PassProgressScreen();
    EXPECT_EQ(Answers().GetSkills(), UserSkills::None);
}

TEST_F(QuestionnaireTest, TheShortFormKeepsTheSkillsAndTheInterfaceAndCanRepeatItsAnswers) {
    OpenMap();
    Service<EventBus>().Subscribe<MainUIVisibleBusEvent>(
        Bind(this, [] { ADD_FAILURE() << "the interface was hidden"; }));
    // The second round presses no gender, so Male has to come from the stored profile.
    for (const bool isFirst : {true, false}) {
        const Promise<> run = The<UIUserProfileScenario>().RunUserProfileShort();
        Answer("GenderQuestion", isFirst ? std::vector<std::string>{"Boy"} : std::vector<std::string>{});
        Answer("AgeQuestion", {"Middle"});
        PassProgressScreen();
        EXPECT_TRUE(run.IsCompleted());
        EXPECT_EQ(Answers().GetGender(), UserGender::Male);
        EXPECT_EQ(Answers().GetSkills(), UserSkills::Words);
    }
    EXPECT_EQ(Get<Sprite>("WardrobeButton/Head").image, Profile().GetGenderConfig().GetBodySprite());
}

TEST_F(QuestionnaireTest, HalfAPerCentGoesToTheEvenNeighbour) {
    OpenMap();
    // These floats are exact in binary, so 12.5 and 37.5 are true ties: one goes down to 12, the
    // other up to 38.
    for (const auto& [value, text] : {std::pair(0.125f, "12%"), {0.375f, "38%"}, {1.f, "100%"}}) {
        The<UIUserProcessSlider>().SetValue(value);
        EXPECT_EQ(Get<Text>("ProfileProcess/Percent").text, text);
    }
}

} // namespace
} // namespace Ruridid
