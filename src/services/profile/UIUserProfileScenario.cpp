/*
 * Leads the user through the questionnaire, one dialog after another, and stores the answers in
 * the profile. The full run also hides the main UI and reports its steps to analytics; the short
 * one does neither and leaves out the skills question. The runner decides whether the full run is
 * needed and keeps its promise, so the end can be awaited separately.
 */
#include "services/profile/UIUserProfileScenario.h"

#include "core/async/Timeline.h"
#include "data/analytics/AnalyticsConfig.h"
#include "engine/reflect/Registry.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "map/MapEvents.h"
#include "shell/events/EventBus.h"

namespace Ruridid {

Promise<> UIUserProfileScenario::RunUserProfile() {
    _eventBus->Send(MainUIVisibleBusEvent{false});
    _backgroundAnimator->SetValueImmediately(true);

    const UserGender gender = co_await _userGenderDialog->ShowDialog({}, true);
    _analytics->QuestionnaireGenderComplete();
    _analytics->QuestionnaireGender(gender);
    co_await Timeline::Delay(_delay);

    const RangeInteger age = co_await _userAgeDialog->ShowDialog({});
    _analytics->QuestionnaireAgeComplete();
    // Analytics gets only the lower bound, while the profile gets the whole range.
    _analytics->QuestionnaireAge(age.min);
    co_await Timeline::Delay(_delay);

    const UserSkills skills = co_await _userSkillsDialog->ShowDialog({});
    _analytics->QuestionnaireSkillsComplete();
    _analytics->QuestionnaireSkills(skills);
    co_await Timeline::Delay(_delay);

    co_await _userProcessDialog->ShowDialog({});
    _analytics->QuestionnaireCustomComplete();
    co_await Timeline::Delay(_delay);

    // The answers are stored together after the last screen, so a run that stops earlier leaves
    // the profile as it was. This comes before the event, so whatever reacts to the main UI's
    // return finds the new answers.
    _userProfile->UpdateUserProfile(gender, age, skills);
    _eventBus->Send(MainUIVisibleBusEvent{true});
    _backgroundAnimator->SetValue(false);
}

Promise<> UIUserProfileScenario::RunUserProfileShort() {
    _backgroundAnimator->SetValue(true);
    const UserGender gender = co_await _userGenderDialog->ShowDialog({});
    co_await Timeline::Delay(_delay);
    const RangeInteger age = co_await _userAgeDialog->ShowDialog({});
    co_await Timeline::Delay(_delay);
    co_await _userProcessDialog->ShowDialog({});
    co_await Timeline::Delay(_delay);
    _userProfile->UpdateUserProfile(gender, age);
    _backgroundAnimator->SetValue(false);
}

Promise<> UIUserProfileScenarioRunner::RunIfNot(RunGameMapArgs args) {
    // The promise is kept and not awaited here, so RunIfNot does not wait for the answers. A
    // forced run skips the question of need.
    if (args.ForceUserProfile() || _userProfileScenario->NeedUserProfileDialog())
        _runPromise = _userProfileScenario->RunUserProfile();
    // Makes this a coroutine, since nothing else in the body does.
    co_return;
}

Promise<> UIUserProfileScenarioRunner::WaitRunComplete() {
    // Empty when RunIfNot found no need for the questionnaire, and then the wait ends at once.
    if (_runPromise)
        co_await *_runPromise;
}

void UIUserProfileBackground::SetVisible(bool value, bool immediately) {
    if (immediately)
        _visibleAnimator->SetValueImmediately(value);
    else
        _visibleAnimator->SetValue(value);
}

void RegisterUserProfile(Registry& registry) {
    registry.Add<UIUserProfileScenario, UIUserProfileScenarioRunner, UIUserProfileInstaller, UIUserProfileBackground,
                 UIUserSkillsDialog, UIUserProcessDialog, UIUserProcessSlider>();
    // An alias of a template instance is not a class with a name of its own, so these are
    // registered under explicit names.
    registry.AddAs<UIUserGenderDialog>("UIUserGenderDialog");
    registry.AddAs<UIUserAgeDialog>("UIUserAgeDialog");
    registry.AddAs<UIUserProfileGenderAnswer>("UIUserProfileGenderAnswer");
    registry.AddAs<UIUserProfileAgeAnswer>("UIUserProfileAgeAnswer");
    registry.AddAs<UIUserProfileSkillsAnswer>("UIUserProfileSkillsAnswer");
    registry.AddAs<UIUserProfileGenderAnswersController>("UIUserProfileGenderAnswersController");
    registry.AddAs<UIUserProfileAgeAnswersController>("UIUserProfileAgeAnswersController");
    registry.AddAs<UIUserProfileSkillsAnswersController>("UIUserProfileSkillsAnswersController");
    registry.AddAs<UIUserProfileBackgroundStateAnimator>("UIUserProfileBackgroundStateAnimator");
}

} // namespace Ruridid
