/*
 * Gives the pages of the potions game their behaviour: which slot takes a page, how its movable
 * part flies and returns, and what is heard or shaken during a drag. The sound and the shake are
 * hooked onto drag events at creation.
 */
#include "minigames/choice/potions/Pages.h"

#include "engine/animation/Tween.h"
#include "engine/render/DrawScope.h"
#include "kit/dragdrop/DragDropReceivers.h"
#include "minigames/choice/potions/PotionSlots.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Minigames::Potions {

bool PotionsReceiverCheck::Check(const RoundAnswerPtr& answer, DragDropReceiver& receiver) {
    const auto* slot = receiver.Object().Find<PotionSlot>();
    // A receiver whose object carries no PotionSlot is refused before an answer is read from it.
    return answer->IsCorrect() && slot && slot->GetAnswer() == answer;
}

Promise<> PageTween::MoveTo(Vec3 point) {
    return ToPromise(Tween::Move(Object(), point, _moveDuration).SetEase(_moveEasing));
}

void PageTween::SetDefault() {
    // Undoes both the raised order and the flight, so the part can be used again.
    SetSortingOrder(_defaultOrder);
    Object().SetLocalPosition(Vec3(0));
}

void PageTween::SetSortingOrder(int order) {
    _sorting->order = order;
}

void PageSounds::OnCreate() {
    Object().Get<DragDrop>().beginDrag += Bind(this, [this] { _audio->Play(_beginDragSound); });
}

void PageOnCancelReceiver::OnCreate() {
    Object().Get<DragDropReceivers>().cancelReceiver += [](const DragDropReceiverEventArgs& e) {
        if (auto* slot = e.receiver->Object().Find<PotionSlot>())
            slot->PlayWrongAnswerEffect();
    };
}

} // namespace Ruridid::Minigames::Potions
