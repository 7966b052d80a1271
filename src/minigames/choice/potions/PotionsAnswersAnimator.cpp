/*
 * Plays the page animations of a round and the scene that follows a right answer. That scene takes
 * the potion from its slot, brings it and the page together over a blackout, then sends the potion
 * into the pot and restores the sorting orders.
 */
#include "minigames/choice/potions/PotionsAnswersAnimator.h"

#include "core/animation/BoolAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "data/content/ContentUnit.h"
#include "minigames/choice/potions/Pages.h"
#include "minigames/choice/potions/PotionSlots.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Minigames::Potions {

Promise<> PotionsAnswersAnimator::ShowAsync(AnswerSlots pages) {
    _audio->Play(_appearSound);
    for (const auto& page : pages) {
        page->SetOriginPosition(true);
        page->SetVisible(true);
    }
    // One delay covers all the pages, however many there are, since they start together.
    co_await Timeline::Delay(_showDelay);
}

Promise<> PotionsAnswersAnimator::HideAsync(AnswerSlots pages) {
    _audio->Play(_disappearSound);
    for (const auto& page : pages)
        page->SetVisible(false);
    co_await Timeline::Delay(_hideDelay);
}

Promise<> PotionsAnswersAnimator::RunRightAnswerAnimation(Ref<PotionSlot> potionSlot,
                                                          Ref<AnswerDragDropSlot> pageSlot) {
    // Releasing moves the potion to the slot's parent, so it does not fade with the slot, and
    // drops the slot from the active list.
    const Ref<Potion> potion = potionSlot->ReleasePotion();
    const Ref page = pageSlot->Object().FindInChildren<PageTween>();
    const auto clip = potionSlot->GetAnswer()->GetUnit()->GetAudioClip();
    co_await Timeline::SkipFrame();

    potion->SetSortingOrder(_centerElementsOrder);
    // The page is drawn one step above the potion: 111 over 110 by default.
    page->SetSortingOrder(_centerElementsOrder + 1);
    // Not awaited: the slot disappears while the potion and page are already flying.
    RunPromise(Object(), Bind(potionSlot.Get(), &PotionSlot::SetVisible), false);
    _blackout->SetValue(true);
    co_await PromiseAll(Object(), {Bind(this, [=, this] { return potion->MoveTo(_potionCenterPoint->Position()); }),
                                   Bind(this, [=, this] { return page->MoveTo(_pageCenterPoint->Position()); })});

    _correctEffect->SetValue(true);
    _audio->Play(_effectSound);
    _audio->PlayVoice(clip);
    co_await Timeline::Delay(_centerAnimationDuration);
    _correctEffect->SetValue(false);
    pageSlot->SetVisible(false);
    co_await _blackout->SetValueAsync(false);
    // The page's part goes home only after the blackout has lifted and its slot has been told to
    // hide.
    page->SetDefault();

    co_await potion->MoveTo(_pot->PotionTopPoint());
    // The potion shrinks while it sinks, and the pot answers only when both have ended.
    co_await PromiseAll(Object(), {Bind(potion.Get(), &Potion::Hide),
                                   Bind(this, [=, this] { return potion->MoveTo(_pot->PotionHidePoint()); })});
    _audio->Play(_potionHideSound);
    _pot->PlaySuccess();
    // The same potion is dealt again next round, so it must not keep the raised order.
    potion->SetDefaultSortingOrder();
}

} // namespace Ruridid::Minigames::Potions
