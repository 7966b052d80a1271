/*
 * Lets the child pick a base and a cream from a panel and builds the cake from them.
 * CakePhaseController::Run leads: it fills the panel with pictures, awaits a choice, and passes
 * the chosen picture to CakeConstruction and to the database, where it is the key to the creams,
 * front side and topping. A tap travels from click handler to CakePartView to CakePartsPanel,
 * which completes the promise that Run awaits. The same items serve both choices, with new
 * pictures set while they are hidden.
 */
#include "minigames/building/buildletter/CakePhase.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "core/components/ParticlesTrigger.h"
#include "core/util/Collections.h"
#include "engine/base/Errors.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "minigames/framework/MinigameEvents.h"
#include "minigames/framework/hints/TapAndDragHints.h"
#include "minigames/framework/speaker/TaskSpeaker.h"
#include "shell/audio/TovuAudioSource.h"

namespace Ruridid::Minigames::BuildLetter {

// The collider follows the component's enabled state, so SetEnabled is enough to make an object
// tappable or not.
void BuildLetterClickHandler::OnEnable() {
    GetCollider().SetEnabled(true);
}

void BuildLetterClickHandler::OnDisable() {
    GetCollider().SetEnabled(false);
}

// Compares shared pointers, not image contents: the picture must be the very object named in the
// relation. The first match wins, and the returned reference points into the database.
const std::vector<SpritePtr>& CakePartsSpriteRelationsDatabase::GetRelative(const SpritePtr& sprite) const {
    for (const CakePartsSpriteRelation& relation : _relations)
        if (relation.ParentSprite() == sprite)
            return relation.ChildSprites();
    throw InvalidOperationError("Relative sprites not found");
}

const CakeToppingSprites& CakePartsSpriteRelationsDatabase::GetTopping(const SpritePtr& cream) const {
    for (const CakeToppingSpriteRelations& relation : _toppingRelations)
        if (relation.CreamSprite() == cream)
            return relation.Sprites();
    throw InvalidOperationError("Relative sprites not found");
}

const SpritePtr& CakePartsSpriteRelationsDatabase::GetCreamFrontSide(const SpritePtr& cream) const {
    for (const CakeCreamSideRelation& relation : _creamSideRelations)
        if (relation.CreamSprite() == cream)
            return relation.FrontSprite();
    throw InvalidOperationError("Cream front side sprite not found");
}

Promise<> CakePartAnimator::ShowAsync() {
    co_await _visibleAnimator->SetValueAsync(true);
}

Promise<> CakePartAnimator::HideAsync() {
    co_await _visibleAnimator->SetValueAsync(false);
}

Promise<> CakePartAnimator::ClickAsync() {
    co_await _clickAnimator->RunAsync();
}

void CakePartView::OnCreate() {
    _clickHandler->clicked += Bind(this, &CakePartView::OnClick);
}

void CakePartView::OnDestroy() {
    // The handler may already be gone when the view is destroyed, hence the check.
    if (_clickHandler)
        _clickHandler->clicked -= Bind(this, &CakePartView::OnClick);
}

void CakePartView::SetMainSprite(SpritePtr sprite) {
    // Kept apart from the renderer because CurrentSprite is what the panel returns as the choice
    // and what the database is searched with.
    _currentSprite = sprite;
    _mainRenderer->image = std::move(sprite);
}

void CakePartView::SetBaseSprite(SpritePtr sprite) {
    _baseRenderer->image = std::move(sprite);
}

void CakePartView::SetClickable(bool clickable) {
    _clickHandler->SetEnabled(clickable);
}

Promise<> CakePartView::ClickAsync() {
    co_await _animator->ClickAsync();
}

Promise<> CakePartsPanelAnimator::ShowInOrder() {
    // Works on a copy, since the list can be changed by AddPartAnimator or ClearPartsList while
    // this coroutine is suspended.
    const std::vector<Ref<CakePartAnimator>> parts = _parts;
    for (const auto& part : parts) {
        co_await part->ShowAsync();
        // The pause follows the last item too: three items at 0.5 add 1.5 to the time of their
        // animations.
        co_await Timeline::Delay(_showTimeout);
    }
}

// Unlike ShowInOrder, starts the animations together and ends when all of them have ended.
Promise<> CakePartsPanelAnimator::HideAll() {
    std::vector<PromiseFunction> hides;
    for (const auto& part : _parts)
        hides.push_back(Bind(part.Get(), &CakePartAnimator::HideAsync));
    co_await PromiseAll(Object(), hides);
}

void CakePartsPanelAnimator::RunWaiting() {
    _bounceAnimator->SetValue(true);
}

void CakePartsPanelAnimator::StopWaiting() {
    _bounceAnimator->SetValue(false);
}

void CakePartsPanel::CreateItems() {
    _items.clear();
    for (const auto& root : _roots->Roots()) {
        CakePartView& item = _cakePartFactory->Instantiate();
        item.Object().SetParent(root.Get(), Keep::LocalPose);
        // Together with Keep::LocalPose this sets the item exactly on its root.
        item.Object().SetLocalPosition(Vec3());
        _items.emplace_back(&item);
        _animator->AddPartAnimator(item.Animator());
        item.chosen += Bind(this, &CakePartsPanel::OnItemChosen);
        // Items stay untappable while they are shown; WaitChooseItem opens them.
        item.SetClickable(false);
    }
}

void CakePartsPanel::SetItemsSprites(const std::vector<SpritePtr>& sprites) {
    // Checked before anything is assigned, so a failure leaves the pictures as they were. Extra
    // sprites are ignored: three items given five sprites show the first three. Every base
    // therefore needs at least as many creams as the panel has roots.
    if (sprites.size() < _items.size())
        throw InvalidOperationError("Not enough cake parts sprites");
    for (size_t i = 0; i < _items.size(); ++i)
        _items[i]->SetMainSprite(sprites[i]);
}

void CakePartsPanel::SetItemsBaseSprite(const SpritePtr& sprite) {
    for (const auto& item : _items)
        item->SetBaseSprite(sprite);
}

Promise<> CakePartsPanel::ShowItems() {
    co_await _animator->ShowInOrder();
}

Promise<> CakePartsPanel::HideItems() {
    co_await _animator->HideAll();
}

Promise<SpritePtr> CakePartsPanel::WaitChooseItem() {
    // The promise source exists before the items become tappable, so that even an immediate tap
    // has something to complete.
    const Promise<SpritePtr> choice = _itemChoosePromise.emplace().promise;
    for (const auto& item : _items)
        item->SetClickable(true);
    _animator->RunWaiting();
    co_return co_await choice;
}

void CakePartsPanel::OnItemChosen(CakePartView& item) {
    // The event handler can't await, so the choice runs as a promise of the panel.
    RunPromise(*this, PromiseFunction(Bind(this, [this, chosen = Ref(&item)] { return ChooseItem(chosen); })));
}

Promise<> CakePartsPanel::ChooseItem(Ref<CakePartView> item) {
    // All items are closed before the first await, so a second tap during the click animation
    // can't make another choice.
    for (const auto& each : _items)
        each->SetClickable(false);
    _animator->StopWaiting();
    co_await item->ClickAsync();
    // Completed after the click animation, which keeps Run from hiding the items in the middle of
    // it.
    SafeCompleteAndNull(_itemChoosePromise, item->CurrentSprite());
}

SceneObject& CakePartsPanel::GetRandomItemTransform() const {
    if (_items.empty())
        throw InvalidOperationError("The panel has no items");
    return GetRandom(_items)->Object();
}

void CakePartsPanel::DestroyItems() {
    for (const auto& item : _items) {
        item->chosen -= Bind(this, &CakePartsPanel::OnItemChosen);
        item->Object().Destroy();
    }
    _items.clear();
    // The animator holds its own references to the items' animators and has to drop them along
    // with the items.
    _animator->ClearPartsList();
}

void CakeConstructionPart::SetSprite(SpritePtr sprite) {
    _renderer->image = std::move(sprite);
}

Promise<> CakeConstructionPart::Show() {
    co_await _animator->SetValueAsync(true);
}

void CakeConstructionTopping::SetSprite(const CakeToppingSprites& sprites) {
    _frontSpriteRenderer->image = sprites.FrontSprite();
    _backSpriteRenderer->image = sprites.BackSprite();
}

Promise<> CakeConstructionTopping::Show() {
    co_await _animator->SetValueAsync(true);
}

Promise<> CakeConstruction::SetSpriteAndShow(CakeConstructionPart& part, SpritePtr sprite) {
    part.SetSprite(std::move(sprite));
    co_await part.Show();
}

void CakeConstruction::SetCreamFrontSide(SpritePtr sprite) {
    // The front side has its own renderer and no show animation: it appears at once, which is why
    // Run calls this after the cream has been shown.
    _creamFrontSide->SetEnabled(true);
    _creamFrontSide->image = std::move(sprite);
}

Promise<> CakeConstruction::SetTopping(CakeToppingSprites sprites) {
    _cakeTopping->SetSprite(sprites);
    co_await _cakeTopping->Show();
    // The effect stays on for as long as the bounce lasts.
    _successEffect->SetEnabled(true);
    _successSound->Play();
    co_await Bounce();
    _successEffect->SetEnabled(false);
}

Promise<> CakeConstruction::Bounce() {
    co_await _animator->RunAsync();
}

Promise<> CakePhaseController::Run() {
    _panel->CreateItems();
    _eventBus->Send(StartRoundArgs{0, 3});
    _panel->SetItemsSprites(_database->BaseSprites());
    co_await _panel->ShowItems();
    // A child who asked for the short task as the game came in hears it to its end before the task and the choice.
    co_await _speaker->WaitUntilSilent();
    // The phrase isn't awaited, so the child can choose while it is being spoken.
    _speaker->RunTask(_baseChoosePhrase, false);
    SendClickHint();
    const SpritePtr base = co_await _panel->WaitChooseItem();
    StopClickHint();
    co_await _panel->HideItems();
    co_await _construction->SetBase(base);
    _eventBus->Send(SuccessArgs{true, true});
    _eventBus->Send(CompleteRoundArgs{0, 3});

    // The items are hidden at this point, so the change from bases to creams isn't seen. The
    // chosen base goes under every cream as its background.
    _panel->SetItemsSprites(_database->GetRelative(base));
    _panel->SetItemsBaseSprite(base);
    co_await _panel->ShowItems();
    _eventBus->Send(StartRoundArgs{1, 3});
    _speaker->RunTask(_creamChoosePhrase, false);
    const SpritePtr cream = co_await _panel->WaitChooseItem();
    co_await _panel->HideItems();
    // Here success is reported before the cream is put on the cake, whereas the base round reports
    // it after the base is shown.
    _eventBus->Send(SuccessArgs{true, true});
    _eventBus->Send(CompleteRoundArgs{1, 3});
    co_await _construction->SetCream(cream);
    _construction->SetCreamFrontSide(_database->GetCreamFrontSide(cream));
    co_await _construction->SetTopping(_database->GetTopping(cream));
    // Comes last because the panel is not needed after the second choice; its items have been
    // hidden since then.
    _panel->DestroyItems();
}

void CakePhaseController::SendClickHint() {
    // The hint is given once in the controller's life, for the base choice, and points at a random
    // item. The panel must have items by then, or GetRandomItemTransform throws.
    if (_hintPlayed)
        return;
    _eventBus->Send(Archaeologist::RunTapHintArgs(_panel->GetRandomItemTransform(), 0));
    _hintPlayed = true;
}

void CakePhaseController::StopClickHint() {
    _eventBus->Send(Archaeologist::StopTapHintArgs{});
}

} // namespace Ruridid::Minigames::BuildLetter
