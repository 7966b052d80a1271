/*
 * Switches a platform's canvas on before its OnShow and off after its OnHide, so both hooks run on
 * an enabled canvas; the Android variant sets an animator there.
 */
#include "services/promo/PromoPlatformUI.h"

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

} // namespace Ruridid
