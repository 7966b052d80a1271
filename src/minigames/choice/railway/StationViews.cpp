/*
 * Passes the scenario's requests on to the train's and the ticket office's parts. Clear empties
 * the places but keeps the current wagon's index, and SetContent shows the number just as it is
 * given, so the caller counts from 1.
 */
#include "minigames/choice/railway/StationViews.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "engine/text/Text.h"
#include "minigames/framework/units/ContentUnitChildViews.h"

namespace Ruridid::Minigames::Railway {

void TrainView::MoveAnimation() {
    _moveAnimator->Run();
}

void TrainView::Clear() {
    for (const WagonInfo& wagon : _wagonList)
        wagon.place->Clear();
}

void CashboxView::SetContent(IContentUnit& contentUnit, int number) {
    _contentUnitChildViews->SetContentUnit(&contentUnit);
    _numberText->SetText(std::to_string(number));
}

BoolAnimator& CashboxView::VisibleAnimator() const {
    return *_visibleAnimator;
}

} // namespace Ruridid::Minigames::Railway
