/*
 * Passes clicks from the child buttons to the view, which adopts the clicked button's quality and
 * recolours its buttons to match.
 */
#include "minigames/framework/placeholder/ChooseQualityView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Ruridid {

void QualityViewButton::SetChecked(MinigameCompleteQuality value) {
    // Where three buttons rise in quality, a click on the second fills the first two and empties
    // the third.
    Object().Get<Image>().color = CheckQuality(value) ? _fillColor : _emptyColor;
}

void QualityViewButton::OnCreate() {
    Object().Get<Button>().click += Bind(this, [this] { click(*this); });
}

void ChooseQualityView::OnCreate() {
    for (QualityViewButton* button : Object().FindAllInChildren<QualityViewButton>()) {
        _qualityViewButtons.emplace_back(button);
        button->click += Bind(this, &ChooseQualityView::OnClick);
    }
}

void ChooseQualityView::OnClick(QualityViewButton& clicked) {
    _quality = clicked.GetQuality();
    for (const auto& button : _qualityViewButtons)
        button->SetChecked(_quality);
}

} // namespace Ruridid
