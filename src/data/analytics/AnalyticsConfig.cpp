/*
 * Turns what happens in the game into analytics events. Each reporting method opens an event by
 * name through Report and chains its parameters onto the returned reference. Names, keys and fixed
 * values come from the config's fields, while small formatters build the ids and pick the texts.
 * Star totals are the exception to one call, one event: they pass a milestone test first, so a
 * call may report several events or none.
 */
#include "data/analytics/AnalyticsConfig.h"

#include "core/analytics/TovuAnalytics.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"

namespace Ruridid {

AnalyticsEvent& AnalyticsConfig::Report(const std::string& eventName) {
    return TovuAnalytics::GetFacade().Report(eventName);
}

void AnalyticsConfig::OnLoaded() {
    // Both steps are divisors in StarsOwned, which does not check them again, so a zero has to be
    // stopped here.
    if (_smallStep < 1 || _largeStep < 1)
        throw ContentError("the steps between star milestones must be at least 1");
}

void AnalyticsConfig::MiniGameStart(const std::string& minigame, MinigameContentMode contentMode) const {
    Report(_miniGameStart).AddParam(_id, FormatMGId(minigame, contentMode));
}

void AnalyticsConfig::MiniGameComplete(const std::string& minigame, MinigameContentMode contentMode) const {
    Report(_miniGameComplete).AddParam(_id, FormatMGId(minigame, contentMode));
}

void AnalyticsConfig::MiniGameLeave(const std::string& minigame, MinigameContentMode contentMode, bool exitApp) const {
    Report(_miniGameLeave)
        .AddParam(_id, FormatMGId(minigame, contentMode))
        .AddParam(_reason, FormatLeaveReason(exitApp));
}

void AnalyticsConfig::TrainerGameStart(const std::string& id) const {
    Report(_trainerGameStart).AddParam(_id, id);
}

void AnalyticsConfig::TrainerGameComplete(const std::string& id, MinigameCompleteQuality quality) const {
    // The quality is sent as the enum's number, so renumbering the enum changes what the reports
    // mean.
    Report(_trainerGameComplete).AddParam(_id, id).AddParam(_quality, int(quality));
}

void AnalyticsConfig::TrainerGameLeave(const std::string& id, bool exitApp) const {
    Report(_trainerGameLeave).AddParam(_id, id).AddParam(_reason, FormatLeaveReason(exitApp));
}

void AnalyticsConfig::TrainerStart(const std::string& id) const {
    Report(_trainerStart).AddParam(_id, id);
}

void AnalyticsConfig::TrainerComplete(const std::string& id) const {
    Report(_trainerComplete).AddParam(_id, id);
}

void AnalyticsConfig::StarsOwned(int prevValue, int newValue) const {
    // More than the whole course gives: a wider gap can only come from a damaged or foreign save.
    constexpr int64_t kWidestGap = 2000;
    // The 64-bit counter keeps the subtraction from overflowing and lets the loop end even when
    // newValue is the largest int. From 195 to 215 it reports 200 and 210; from 0 to 5000 it
    // starts at 3000. If the total went down, nothing is reported.
    for (int64_t total = std::max<int64_t>(prevValue, newValue - kWidestGap); total <= newValue; ++total)
        StarsOwned(int(total));
}

void AnalyticsConfig::StarsOwned(int totalStarsOwned) const {
    // The frontier itself still takes the small step. With the defaults 210 is reported, 220 is
    // not, and the next milestone is 300. A total of 0 divides evenly, so it counts too.
    if (totalStarsOwned % (totalStarsOwned <= _stepFrontier ? _smallStep : _largeStep) == 0)
        ReportStarsOwned(totalStarsOwned);
}

void AnalyticsConfig::ReportStarsOwned(int count) const {
    Report(_starsOwned).AddParam(_count, count);
}

void AnalyticsConfig::QuestionnaireGender(UserGender gender) const {
    // The text is looked up before the event is opened, so an invalid gender throws without
    // leaving a half-filled event.
    const std::string& text = UserGenderToString(gender);
    Report(_questionnaireGender).AddParam(_gender, text);
}

void AnalyticsConfig::QuestionnaireAge(int value) const {
    Report(_questionnaireAge).AddParam(_age, value);
}

void AnalyticsConfig::QuestionnaireSkills(UserSkills skills) const {
    for (const UserSkills skill : {UserSkills::None, UserSkills::Letters, UserSkills::Syllables, UserSkills::Words})
        if (skills == skill || HasSkill(skills, skill))
            Report(_questionnaireSkills).AddParam(_skills, UserSkillsToString(skill));
}

std::string AnalyticsConfig::FormatMGId(const std::string& minigame, MinigameContentMode contentMode) const {
    // With the default format, a game "Puzzle" in the Letters mode becomes "Puzzle-Letters", so
    // one game is counted apart for each mode.
    return Format(_minigameIdFormat, minigame, EnumName(contentMode));
}

const std::string& AnalyticsConfig::FormatLeaveReason(bool exitApp) const {
    return exitApp ? _reasonLeaveLeaveApplication : _reasonLeaveMiniGame;
}

const std::string& AnalyticsConfig::UserGenderToString(UserGender gender) const {
    switch (gender) {
        case UserGender::None: return _none;
        case UserGender::Male: return _genderMale;
        case UserGender::Female: return _genderFemale;
    }
    // Reached only by a value that is none of the enumerators above.
    throw ArgumentOutOfRangeError("gender");
}

const std::string& AnalyticsConfig::UserSkillsToString(UserSkills skills) const {
    // Expects a single skill: a combined value that matches no case ends in the throw, which is
    // why QuestionnaireSkills passes the skills one by one.
    switch (skills) {
        case UserSkills::None: return _none;
        case UserSkills::Letters: return _skillsLetters;
        case UserSkills::Syllables: return _skillsSyllables;
        case UserSkills::Words: return _skillsWords;
    }
    throw ArgumentOutOfRangeError("skills");
}

} // namespace Ruridid
