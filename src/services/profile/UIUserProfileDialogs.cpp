/*
 * Runs the questionnaire's skills question and its closing progress screen. The skills dialog
 * draws attention to the toggles, then to Next, and merges the checked answers into one value. The
 * progress screen resets itself in OnShow, plays its bar in OnRun and then hands over to the base
 * dialog's run.
 */
#include "services/profile/UIUserProfileDialogs.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "engine/animation/Tween.h"
#include "engine/base/Format.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"

#include <cmath>

namespace Ruridid {

void UIUserSkillsDialog::OnCreate() {
    _nextButton->click += Bind(this, &UIUserSkillsDialog::OnNext);
}

void UIUserSkillsDialog::OnShow() {
    _answersController->SetPing(true);
    RunPromise(Object(), Bind(this, &UIUserSkillsDialog::PingNextButtonDelayed));
}

void UIUserSkillsDialog::OnHide() {
    _nextButtonPing->SetValue(false);
    _answersController->SetPing(false);
    // Otherwise a dialog hidden before the timeout would start the ping afterwards.
    CancelPromise(Object(), Bind(this, &UIUserSkillsDialog::PingNextButtonDelayed));
}

void UIUserSkillsDialog::OnNext() {
    UserSkills skills = UserSkills::None;
    for (const UserSkills skill : _answersController->GetAnswers())
        skills = skills | skill;
    Complete(skills);
}

Promise<> UIUserSkillsDialog::PingNextButtonDelayed() {
    co_await Timeline::Delay(_nextButtonTimeout);
    _nextButtonPing->SetValue(true);
}

void UIUserProcessSlider::SetValue(float value) {
    _slider->SetValue(value);
    // Rounds where a bare cast would cut off: 0.756 shows as 76%, not 75%.
    _text->SetText(Format(_textFormat, int(std::nearbyint(value * 100))));
}

float UIUserProcessSlider::GetValue() const {
    return _slider->GetValue();
}

Promise<> UIUserProcessSlider::SetValueAsync(float value, float duration) {
    co_await Tween::Value(
        *this, [this] { return GetValue(); }, [this](float step) { SetValue(step); }, value, duration);
}

void UIUserProcessDialog::OnShow() {
    _contentFinish->SetValueImmediately(false);
    _slider->SetValue(0);
}

Promise<VoidType> UIUserProcessDialog::OnRun() {
    co_await Timeline::Delay(_startDelay);
    // Two stops of equal value make a pause. By default the bar reaches 0.3 in 0.3 s, rests for
    // 0.1 s, then goes on to 0.75 and 1, which takes 1 s in all.
    for (const Vec2& key : _sliderKeys)
        co_await _slider->SetValueAsync(key.x, key.y);
    co_await Timeline::Delay(_finishDelay);
    _contentFinish->SetValue(true);
    _nextButtonPing->SetValue(true);
    co_return co_await DialogBehaviour::OnRun();
}

} // namespace Ruridid
