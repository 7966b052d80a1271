/*
 * Brings customers to the bar and lets the child choose a cocktail. CustomerController draws a
 * customer from a random queue, moves it under a shared root for the visit and returns it
 * afterwards. CocktailChooseController gives the cocktails a random look, waits for the dialog's
 * result and then plays the chosen one's last flight. The dialog resets its cocktails on every
 * showing, because a choice leaves them shrunk and untappable.
 */
#include "minigames/dragreading/milkshake/Customers.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "core/async/TweenAwaiter.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/render/Particles.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Minigames::Milkshake {

void CustomerView::SuccessEffect() {
    _successVfx->Play();
    _tovuAudio->Play(_success);
}

void CustomerView::MistakeEffect() {
    _mistakeVfx->Play();
    _tovuAudio->Play(_mistake);
}

void CustomerController::Initialize() {
    if (_customers.empty())
        throw ContentError("the milkshake bar has no customers");
    // NextCustomer draws from this queue, so Initialize has to come before it.
    _customerQueue = RandomQueue(_customers);
}

void CustomerController::NextCustomer() {
    _currentCustomer = _customerQueue.Dequeue();
    // Keeping the world pose avoids a jump when the parent changes; the customer becomes active
    // only once it is under the moving root.
    _currentCustomer->Object().SetParent(_moveRoot.Get(), Keep::WorldPose);
    _currentCustomer->Object().SetActive(true);
}

Promise<> CustomerController::Show() {
    _customerVisibleAnimator->SetValue(true);
    // SetValue does not wait for the entrance, so this fixed delay is what holds the greeting
    // back.
    co_await Timeline::Delay(1.1f);
    co_await GreetingsAnimation();
}

Promise<> CustomerController::GreetingsAnimation() {
    co_await _currentCustomer->GetTriggerAnimator().RunAsync();
}

Promise<> CustomerController::Hide() {
    _customerVisibleAnimator->SetValue(false);
    co_await Timeline::Delay(1);
    // This acts on the current customer, so NextCustomer must not be called before Hide has ended,
    // or the wrong one would be put away.
    _currentCustomer->Object().SetParent(_originRoot.Get(), Keep::WorldPose);
    _currentCustomer->Object().SetActive(false);
}

void CocktailView::SetVisual(int topIndex, std::shared_ptr<Picture> glass, std::shared_ptr<Picture> fill, Color color) {
    SetTopImage(topIndex);
    _glassImage->image = std::move(glass);
    _fillImage->image = std::move(fill);
    _fillImage->color = color;
}

void CocktailView::SetTopImage(int index) {
    for (const Ref<Image>& top : _topVariants)
        top->Object().SetActive(false);
    // An index outside _topVariants makes at() throw std::out_of_range; a negative one turns into
    // a huge size_t and throws as well.
    _topVariants.at(size_t(index))->Object().SetActive(true);
}

void CocktailView::ResetView() {
    // The parent is changed first, because the zero position that follows is relative to it.
    Object().SetParent(_origin.Get(), Keep::WorldPose);
    Object().SetLocalPosition(Vec3());
    Object().SetLocalScale(1);
    _button->SetInteractable(true);
}

void CocktailChooseDialog::OnCreate() {
    for (const Ref<CocktailView>& view : _views)
        view->GetButton().click += Bind(this, [this, view] { CocktailView_onClick(view); });
}

void CocktailChooseDialog::OnShow() {
    ResetCocktails();
}

void CocktailChooseDialog::ResetCocktails() {
    for (const Ref<CocktailView>& view : _views)
        view->ResetView();
}

void CocktailChooseDialog::CocktailView_onClick(Ref<CocktailView> view) {
    // Every button goes off before the animation starts, the tapped one's too, so that one showing
    // gives one result. ResetView turns them on again.
    for (const Ref<CocktailView>& each : _views)
        each->GetButton().SetInteractable(false);
    view->Object().SetParent(&_moveRoot->Object(), Keep::WorldPose);
    RunPromise(Object(), Bind(this, &CocktailChooseDialog::ChooseCocktailAsync), view);
}

Promise<> CocktailChooseDialog::ChooseCocktailAsync(Ref<CocktailView> selectedView) {
    co_await ToPromise(ChooseCocktailAnimation(*selectedView, 0.5f));
    Complete(selectedView);
}

Tween CocktailChooseDialog::ChooseCocktailAnimation(CocktailView& selectedView, float duration) {
    Tween sequence = Tween::Sequence();
    // With a duration of 0.5 the others are gone after 0.25 seconds, while the chosen one slides
    // for the full time, along x only.
    for (const Ref<CocktailView>& view : _views)
        if (view.Get() != &selectedView)
            sequence = sequence.Join(Tween::Scale(view->Object(), 0, duration * 0.5f));
    return sequence.Join(Tween::MoveX(selectedView.Object(), _moveRoot->Object().Position().x, duration));
}

void CocktailChooseController::Validate() {
    const size_t views = _dialog->Cocktails().size();
    if (_cocktailSprites.size() < views || _colors.size() < views || _topIndexes.size() < views)
        throw ContentError(Format("{0} cocktails need as many glasses, colours and tops", views));
}

void CocktailChooseController::SetupCocktails() {
    // Each list is shuffled by itself, so glasses, colours and tops combine freely. Views take
    // entries by index, so no entry serves twice in one offer: with 3 views and 5 glasses, 2
    // glasses sit out.
    Shuffle(_cocktailSprites);
    Shuffle(_colors);
    Shuffle(_topIndexes);
    const auto& views = _dialog->Cocktails();
    for (size_t i = 0; i < views.size(); ++i)
        views[i]->SetVisual(_topIndexes[i], _cocktailSprites[i].glass, _cocktailSprites[i].fill, _colors[i]);
}

Promise<> CocktailChooseController::ChooseCocktailAsync() {
    SetupCocktails();
    const Ref<CocktailView> chosen = co_await _dialog->ShowDialog({});
    co_await ToPromise(MoveCocktailToCustomer(*chosen));
}

Tween CocktailChooseController::MoveCocktailToCustomer(CocktailView& cocktailView) {
    // The target is the parent's origin, and CocktailView_onClick has made the move root the
    // parent. The cocktail stays there at scale 0 until the dialog is next shown.
    return Tween::Sequence()
        .Join(Tween::MoveLocal(cocktailView.Object(), Vec3(), _moveDuration))
        .Join(Tween::Scale(cocktailView.Object(), 0, _moveDuration));
}

} // namespace Ruridid::Minigames::Milkshake
