#include "services/parental/ParentalGate.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflect/Registry.h"
#include "engine/text/Text.h"
#include "shell/dialogs/DialogsBlackout.h"

namespace Ruridid {

void UIParentalDialogButton::OnCreate() {
    Object().Get<Button>().click += Bind(this, [this] { click(_isCorrect); });
}

void UIParentalDialogButton::SetAnswer(const ParentalExpressionsConfig::ParentalExpressionAnswer& answer) {
    _text->SetText(answer.answer);
    _isCorrect = answer.isCorrect;
}

void UIParentalDialog::OnCreate() {
    for (UIParentalDialogButton* button : Object().FindAllInChildren<UIParentalDialogButton>()) {
        _buttons.emplace_back(button);
        button->click += Bind(this, &UIParentalDialog::OnAnswer);
    }
    CompleteOnClick(_close, false);
}

void UIParentalDialog::OnShow() {
    ShowRandomQuestion();
    RunPromise(Object(), Bind(this, &UIParentalDialog::RefreshTaskDelayed));
}

void UIParentalDialog::OnHide() {
    CancelPromise(Object(), Bind(this, &UIParentalDialog::RefreshTaskDelayed));
    _buttonsAnimator->SetValue(false);
}

void UIParentalDialog::OnAnswer(bool isCorrect) {
    // Hidden buttons still hold the answers to the previous question.
    if (!_buttonsAnimator->BoolValue())
        return;
    if (isCorrect) {
        Complete(true);
        return;
    }
    _noAnimator->Run();
    RunPromise(Object(), Bind(this, &UIParentalDialog::RefreshTaskDelayed));
}

const ParentalExpressionsConfig::ParentalExpression& UIParentalDialog::ShowRandomQuestion() {
    const auto& expressions = _expressionsConfig->GetExpressions();
    if (expressions.empty())
        throw InvalidOperationError("The parental gate has no questions");
    const auto& expression = expressions[Random::Shared().Range(0, int(expressions.size()))];
    _text->SetText(expression.message);
    return expression;
}

void UIParentalDialog::RefreshTask() {
    const auto& answers = ShowRandomQuestion().answers;
    if (answers.size() != _buttons.size()) {
        Log::Error("answers count = {0}; buttons count = {1}", answers.size(), _buttons.size());
        return;
    }
    for (size_t i = 0; i < answers.size(); ++i)
        _buttons[i]->SetAnswer(answers[i]);
}

Promise<> UIParentalDialog::RefreshTaskDelayed() {
    _buttonsAnimator->SetValue(false);
    co_await Timeline::Delay(_refreshDelay);
    RefreshTask();
    _buttonsAnimator->SetValue(true);
}

Promise<bool> UIParentalController::ShowDialog() {
    co_return true;
}

Promise<bool> UIParentalController::ShowForcedDialog() {
    const Disposable blackout = _blackout->Show();
    co_return co_await Object().Get<UIParentalDialog>().ShowDialog({});
}

void RegisterParentalGate(Registry& registry) {
    registry.Add<ParentalExpressionsConfig, UIParentalDialog, UIParentalDialogButton, UIParentalController,
                 UIParentalInstaller>();
}

} // namespace Ruridid
