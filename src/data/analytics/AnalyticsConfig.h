/*
 * Holds the wording of the analytics events as fields with defaults, next to the typed methods
 * that send them. Callers pass game values and never see an event name or a parameter key. Events
 * without parameters are sent by inline methods; the others are built in the .cpp. The field list
 * at the end of the class exposes the wording to reflection, and OnLoaded checks the numbers among
 * it.
 */
#pragma once

#include "data/user/UserProfile.h"
#include "shell/RunArgs.h"

namespace Ruridid {

// A declaration is enough here: the inline methods drop the reference that Report returns, and
// only the .cpp calls the event's members.
class AnalyticsEvent;

/// The game's vocabulary of analytics events: their names, and one operation that reports each.
class AnalyticsConfig : public Config {
public:
    // The minigame events share an id made of the game and its content mode, so a start can be
    // matched with its completion or leave.
    void MiniGameStart(const std::string& minigame, MinigameContentMode contentMode) const;
    void MiniGameComplete(const std::string& minigame, MinigameContentMode contentMode) const;
    // exitApp chooses the reason that is sent: leaving the application or just the minigame.
    void MiniGameLeave(const std::string& minigame, MinigameContentMode contentMode, bool exitApp) const;

    // Trainer events send the id as it is given, with no content mode added.
    void TrainerGameStart(const std::string& id) const;
    void TrainerGameComplete(const std::string& id, MinigameCompleteQuality quality) const;
    void TrainerGameLeave(const std::string& id, bool exitApp) const;
    void TrainerStart(const std::string& id) const;
    void TrainerComplete(const std::string& id) const;

    /// Reports every milestone from one total to the other, both included.
    void StarsOwned(int prevValue, int newValue) const;
    /// Reports the total if it is a milestone.
    void StarsOwned(int totalStarsOwned) const;

    // The promo events carry no parameters; the button and the forced variant differ by event name
    // alone.
    void PromoButtonLaunch() const { Report(_buttonLaunch); }
    void PromoButtonConversion() const { Report(_buttonConversion); }
    void PromoForceLaunch() const { Report(_forceLaunch); }
    void PromoForceConversion() const { Report(_forceConversion); }

    void QuestionnaireGender(UserGender gender) const;
    void QuestionnaireAge(int value) const;
    /// Reports one event for each skill, or one for having none.
    void QuestionnaireSkills(UserSkills skills) const;
    // The completion events say only that a step was finished. The answer itself goes out through
    // the methods above, so a caller needs both calls to report both.
    void QuestionnaireGenderComplete() const { Report(_questionnaireGenderComplete); }
    void QuestionnaireAgeComplete() const { Report(_questionnaireAgeComplete); }
    void QuestionnaireSkillsComplete() const { Report(_questionnaireSkillsComplete); }
    void QuestionnaireCustomComplete() const { Report(_questionnaireCustomComplete); }

    // Progress marks of the first run. Nothing here remembers that one was sent, so a second call
    // reports it again.
    void FirstLaunch() const { Report(_firstLaunch); }
    void HeadPhonesSceneComplete() const { Report(_headPhonesSceneComplete); }
    void StartingScenarioStart() const { Report(_startingScenarioStart); }
    void StartingScenario1Lesson() const { Report(_startingScenario1Lesson); }
    void StartingScenario1MG1Lesson() const { Report(_startingScenario1MG1Lesson); }
    void StartingScenarioRewards() const { Report(_startingScenarioRewards); }
    void StartingScenarioStory11() const { Report(_startingScenarioStory11); }

private:
    // Static because it needs only the name; the event belongs to the facade's side, and the
    // caller gets a reference to add parameters to.
    static AnalyticsEvent& Report(const std::string& eventName);

    // Throws ContentError if a star step is below 1.
    void OnLoaded() override;
    // Sends the count without a milestone test; that test is the job of StarsOwned.
    void ReportStarsOwned(int count) const;
    std::string FormatMGId(const std::string& minigame, MinigameContentMode contentMode) const;
    // This and the two methods below return references to fields of this config, so the result
    // must not outlive it.
    const std::string& FormatLeaveReason(bool exitApp) const;
    const std::string& UserGenderToString(UserGender gender) const;
    const std::string& UserSkillsToString(UserSkills skills) const;

    // The defaults below are the names the events are reported under. Changing one splits the
    // statistics between the old name and the new.
    std::string _miniGameStart = "MiniGameStart";
    std::string _miniGameComplete = "MiniGameComplete";
    std::string _miniGameLeave = "MiniGameLeave";
    std::string _trainerGameStart = "TrainerGameStart";
    std::string _trainerGameComplete = "TrainerGameComplete";
    std::string _trainerGameLeave = "TrainerGameLeave";
    std::string _trainerStart = "TrainerStart";
    std::string _trainerComplete = "TrainerComplete";
    // {0} takes the minigame and {1} the name of the content mode.
    std::string _minigameIdFormat = "{0}-{1}";
    std::string _reasonLeaveMiniGame = "LeaveMiniGame";
    std::string _reasonLeaveLeaveApplication = "LeaveApplication";
    std::string _starsOwned = "StarsOwned";
    // The last total that is measured with the small step. With these three values the milestones
    // are 0, 10, 20 and so on to 210, then 300, 400 and on by hundreds.
    int _stepFrontier = 210;
    int _smallStep = 10;
    int _largeStep = 100;
    std::string _buttonLaunch = "CrosspromoButtonLaunch";
    std::string _forceLaunch = "CrosspromoForceLaunch";
    std::string _buttonConversion = "CrosspromoButtonConversion";
    std::string _forceConversion = "CrosspromoForceConversion";
    std::string _questionnaireGender = "QuestionnaireGender";
    std::string _questionnaireAge = "QuestionnaireAge";
    std::string _questionnaireSkills = "QuestionnaireSkills";
    // Parameter keys, unlike the three event names above, which are longer forms of the same
    // words.
    std::string _gender = "Gender";
    std::string _age = "Age";
    std::string _skills = "Skills";
    // The reported words differ from the enumerators: UserGender::Male is sent as "Boy" and Female
    // as "Girl".
    std::string _genderMale = "Boy";
    std::string _genderFemale = "Girl";
    std::string _skillsLetters = "Letters";
    std::string _skillsSyllables = "Syllables";
    std::string _skillsWords = "Words";
    std::string _firstLaunch = "FirstLaunch";
    std::string _headPhonesSceneComplete = "HeadPhonesSceneComplete";
    std::string _questionnaireGenderComplete = "QuestionnaireGenderComplete";
    std::string _questionnaireAgeComplete = "QuestionnaireAgeComplete";
    std::string _questionnaireSkillsComplete = "QuestionnaireSkillsComplete";
    std::string _questionnaireCustomComplete = "QuestionnaireCustomComplete";
    std::string _startingScenarioStart = "StartingScenarioStart";
    std::string _startingScenario1Lesson = "StartingScenario1Lesson";
    std::string _startingScenario1MG1Lesson = "StartingScenario1MG1Lesson";
    std::string _startingScenarioRewards = "StartingScenarioRewards";
    // The event name does not follow the field's name as its neighbours do, so look for the value,
    // not the field, in the reports.
    std::string _startingScenarioStory11 = "StartingScenarioPanorama1-1";
    // Shared by the minigame and trainer events, so the event name tells which kind of id it
    // holds.
    std::string _id = "Id";
    std::string _reason = "Reason";
    std::string _quality = "Quality";
    std::string _count = "Count";
    // Sent both for an unset gender and for an empty set of skills.
    std::string _none = "None";

    // Reflection sees only the members listed here, so a new field must be added to the list as
    // well as declared.
    BOOST_DESCRIBE_CLASS(AnalyticsConfig, (Config), (), (),
                         (_miniGameStart, _miniGameComplete, _miniGameLeave, _trainerGameStart, _trainerGameComplete,
                          _trainerGameLeave, _trainerStart, _trainerComplete, _minigameIdFormat, _reasonLeaveMiniGame,
                          _reasonLeaveLeaveApplication, _starsOwned, _stepFrontier, _smallStep, _largeStep,
                          _buttonLaunch, _forceLaunch, _buttonConversion, _forceConversion, _questionnaireGender,
                          _questionnaireAge, _questionnaireSkills, _gender, _age, _skills, _genderMale, _genderFemale,
                          _skillsLetters, _skillsSyllables, _skillsWords, _firstLaunch, _headPhonesSceneComplete,
                          _questionnaireGenderComplete, _questionnaireAgeComplete, _questionnaireSkillsComplete,
                          _questionnaireCustomComplete, _startingScenarioStart, _startingScenario1Lesson,
                          _startingScenario1MG1Lesson, _startingScenarioRewards, _startingScenarioStory11, _id, _reason,
                          _quality, _count, _none))
};

} // namespace Ruridid
