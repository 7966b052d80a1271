/*
 * Runs the questions of the parental gate: one is drawn at random, its answers are dealt to the
 * buttons, and a click reports whether its button holds a right one. The quiz base class turns
 * that report into a finished dialog or a new question. ShowForcedDialog takes this path, while
 * ShowDialog agrees at once.
 */
#include "services/parental/ParentalGate.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflect/Registry.h"
#include "shell/dialogs/DialogsBlackout.h"

namespace Ruridid {

const ParentalExpressionsConfig::ParentalExpression& ParentalExpressionsConfig::GetRandomExpression() const {
    if (_expressions.empty())
        throw InvalidOperationError("The parental gate has no questions");
    return _expressions[Random::Shared().Range(0, int(_expressions.size()))];
}

void UIParentalDialogButton::OnCreate() {
    // The flag is read at the click, so a button that is dealt a new answer needs no new
    // subscription.
    Object().Get<Button>().click += Bind(this, [this] { click(_isCorrect); });
}

void UIParentalDialogButton::SetAnswer(const ParentalExpressionsConfig::ParentalExpressionAnswer& answer) {
    _text->SetText(answer.answer);
    _isCorrect = answer.isCorrect;
}

void ShowExpression(const ParentalExpressionsConfig::ParentalExpression& expression, Text& text,
                    const std::vector<Ref<UIParentalDialogButton>>& buttons) {
    text.SetText(expression.message);
    if (expression.answers.size() != buttons.size()) {
        Log::Error("answers count = {0}; buttons count = {1}", expression.answers.size(), buttons.size());
        return;
    }
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->SetAnswer(expression.answers[i]);
}

void UIParentalDialog::OnCreate() {
    // The base collects the answer buttons and subscribes to them; without this call the quiz
    // would have none.
    ParentalQuiz::OnCreate();
    CompleteOnClick(_close, false);
}

Promise<bool> UIParentalController::ShowDialog() {
    co_return true;
}

Promise<bool> UIParentalController::ShowForcedDialog() {
    // Named so that it lives until the awaited dialog ends; a temporary would be gone before the
    // dialog opens.
    const Disposable blackout = _blackout->Show();
    co_return co_await Object().Get<UIParentalDialog>().ShowDialog({});
}

void RegisterParentalGate(Registry& registry) {
    registry.Add<ParentalExpressionsConfig, UIParentalDialog, UIParentalDialogButton, UIParentalController,
                 UIParentalInstaller>();
}

} // namespace Ruridid
