/*
 * Connects the island scene's pictures, animators and sounds to bus events and drag receivers.
 * AnimalSpriteDB draws one couple and sends it over the minigame bus; AnimalSprite takes the image
 * from that event and AnimalIcon the icon, so both show the same animal. Success and mistake
 * events run triggers on the icon's background, and mistakes also on the ship, while drop events
 * come straight from the receivers. PicturesAnswersAnimator shows and hides the answer slots one
 * by one, with a sound for each.
 */
#include "minigames/dragreading/island/IslandViews.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/Timeline.h"
#include "core/util/Collections.h"
#include "engine/base/Errors.h"
#include "engine/render/Sprite.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Minigames::Island {

void AnimalSpriteDB::Validate() {
    if (_couples.empty())
        throw ContentError("AnimalSpriteDB has no animals to choose from");
}

void AnimalSpriteDB::SendRandomSprite() {
    // The event holds its own pointers to the two pictures, so a listener needs no access to
    // _couples.
    _eventBus->Send(AnimalSpriteChangeBusEvent(_couples.at(size_t(Random::Shared().Range(0, int(_couples.size()))))));
}

Sprite& AnimalSprite::Renderer() const {
    return Object().Get<Sprite>();
}

void AnimalSprite::OnCreate() {
    // Subscribed at creation because AnimalSpriteDB sends its event from OnStart; a later
    // subscriber would miss it.
    _eventBus->Subscribe(this, &AnimalSprite::OnChange);
}

void AnimalSprite::OnDestroy() {
    // Takes back the subscription from OnCreate, so that the bus does not call a destroyed
    // component.
    _eventBus->UnSubscribe(this, &AnimalSprite::OnChange);
}

void AnimalSprite::OnChange(const AnimalSpriteChangeBusEvent& e) {
    Renderer().image = e.image;
}

Sprite& AnimalIcon::Renderer() const {
    return Object().Get<Sprite>();
}

void AnimalIcon::OnCreate() {
    _eventBus->Subscribe(this, &AnimalIcon::OnChange);
}

void AnimalIcon::OnDestroy() {
    _eventBus->UnSubscribe(this, &AnimalIcon::OnChange);
}

void AnimalIcon::OnChange(const AnimalSpriteChangeBusEvent& e) {
    Renderer().image = e.icon;
}

void AnimalIconBackground::OnCreate() {
    _eventBus->Subscribe(this, &AnimalIconBackground::OnSuccess);
    _eventBus->Subscribe(this, &AnimalIconBackground::OnMistake);
}

void AnimalIconBackground::OnDestroy() {
    _eventBus->UnSubscribe(this, &AnimalIconBackground::OnSuccess);
    _eventBus->UnSubscribe(this, &AnimalIconBackground::OnMistake);
}

void AnimalIconBackground::OnSuccess(const SuccessArgs&) {
    _rightAnswerAnimator->Run();
}

void AnimalIconBackground::OnMistake(const MistakeArgs&) {
    _wrongAnswerAnimator->Run();
}

void Ship::OnCreate() {
    _eventBus->Subscribe(this, &Ship::OnMistake);
}

void Ship::OnDestroy() {
    _eventBus->UnSubscribe(this, &Ship::OnMistake);
}

void Ship::OnMistake(const MistakeArgs&) {
    // The horn belongs to the rocking it goes with, rather than to the ship's coming into the scene.
    _animator->Run();
    _tovuAudio->Play(_sound);
}

void ReceiverAnimationHandler::OnCreate() {
    // Covers the receivers that exist below this object at creation; one added later is not heard.
    for (DragDropReceivers* receivers : Object().FindAllInChildren<DragDropReceivers>())
        receivers->applyReceiver += Bind(this, &ReceiverAnimationHandler::OnApplyReceiver);
}

void ReceiverAnimationHandler::OnApplyReceiver(const DragDropReceiverEventArgs&) {
    _animalAnimator->Run();
}

void PictureOnCancelReceiver::OnCreate() {
    // Listens to the receivers on its own object, not to those below it.
    Object().Get<DragDropReceivers>().cancelReceiver += Bind(this, &PictureOnCancelReceiver::OnCancelReceiver);
}

void PictureOnCancelReceiver::OnCancelReceiver(const DragDropReceiverEventArgs&) {
    _mistakeAnimator->Run();
}

Promise<> PicturesAnswersAnimator::ShowAsync(AnswerSlots slots) {
    Shuffle(slots);
    for (const Ref<AnswerDragDropSlot>& slot : slots) {
        _tovuAudio->Play(_appearSound);
        slot->SetOriginPosition(true);
        slot->SetVisible(true);
        // The wait follows the last slot too: three pictures at the default 0.2 s take 0.6 s in
        // all.
        co_await Timeline::Delay(_slotShowDelay);
    }
}

Promise<> PicturesAnswersAnimator::HideAsync(AnswerSlots slots) {
    Shuffle(slots);
    co_await Timeline::Delay(_hideDelayAtStart);
    for (const Ref<AnswerDragDropSlot>& slot : slots) {
        _tovuAudio->Play(_disappearSound);
        slot->SetVisible(false);
        co_await Timeline::Delay(_slotHideDelay);
    }
}

void PictureSlotAnimator::SetVisible(bool value) {
    _visibleAnimator->SetValue(value);
}

} // namespace Ruridid::Minigames::Island
