#include "services/promo/PromoPlatformUI.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"

namespace Ruridid {

void PromoPlatformUI::Show() {
    Object().Get<Canvas>().SetEnabled(true);
    OnShow();
}

void PromoPlatformUI::Hide() {
    OnHide();
    Object().Get<Canvas>().SetEnabled(false);
}

void PromoAndroidUI::OnCreate() {
    _linkButton->click += Bind(this, [this] { CallLinkClick(); });
}

void PromoAndroidUI::OnShow() {
    _animator->SetValue(true);
}

void PromoAndroidUI::OnHide() {
    _animator->SetValue(false);
}

void PromoIosUI::OnCreate() {
    for (UIParentalDialogButton* button : Object().FindAllInChildren<UIParentalDialogButton>()) {
        _buttons.emplace_back(button);
        button->click += Bind(this, &PromoIosUI::OnAnswer);
    }
}

void PromoIosUI::OnShow() {
    _text->SetText(_expressionsConfig->GetRandomExpression().message);
    RunPromise(Object(), Bind(this, &PromoIosUI::RefreshTaskDelayed));
}

void PromoIosUI::OnHide() {
    CancelPromise(Object(), Bind(this, &PromoIosUI::RefreshTaskDelayed));
    _buttonsAnimator->SetValue(false);
}

void PromoIosUI::OnAnswer(bool isCorrect) {
    // Hidden buttons still hold the answers to the previous question.
    if (!_buttonsAnimator->BoolValue())
        return;
    if (isCorrect) {
        CallLinkClick();
        return;
    }
    _noAnimator->Run();
    RunPromise(Object(), Bind(this, &PromoIosUI::RefreshTaskDelayed));
}

Promise<> PromoIosUI::RefreshTaskDelayed() {
    _buttonsAnimator->SetValue(false);
    co_await Timeline::Delay(_refreshDelay);
    ShowExpression(_expressionsConfig->GetRandomExpression(), *_text, _buttons);
    _buttonsAnimator->SetValue(true);
}

} // namespace Ruridid
