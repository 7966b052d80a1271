/*
 * Runs a page picture's show and hide transitions by swapping materials on its sprites, layer by
 * layer. CacheChilds sorts the sprites under the layer markers into the items of `_layers` and
 * notes the material each one wears; the show and hide methods then fire an animator trigger and
 * wait for the matching state to finish. Meanwhile OnLateUpdate passes the four amounts to the
 * layers, which puts the transition material on or the noted one back. `_animationType` tells
 * these steps which of the materials to use, so it is set before the trigger.
 */
#include "story/engine/objects/StoryAnimator.h"

#include "core/animation/AnimatorExtension.h"
#include "engine/animation/Animator.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace Ruridid::Story {

void StoryLayerSprite::ApplyMaterial(const std::shared_ptr<Material>& replaceMaterial) const {
    if (renderer)
        renderer->material = replaceMaterial;
}

void StoryLayerSprite::RestoreMaterial() const {
    if (renderer)
        renderer->material = originMaterial;
}

// Matches by pointer: another material with the same settings does not pass the filter.
bool StoryLayerItem::FilterMaterial(const Sprite& sprite, const std::vector<std::shared_ptr<Material>>& filter) {
    return std::ranges::find(filter, sprite.material) != filter.end();
}

// The material worn at this moment is recorded as the sprite's own and is what RestoreMaterial
// puts back. For a plain sprite that is null, so restoring leaves it without a material again.
void StoryLayerItem::AddSprites(const std::vector<Sprite*>& sprites,
                                const std::vector<std::shared_ptr<Material>>& filter, bool plain) {
    for (Sprite* sprite : sprites)
        if (FilterMaterial(*sprite, filter) || (plain && !sprite->material))
            _sprites.push_back({sprite, sprite->material});
}

// Sprites already held are recognised by their renderer, not their material, so their entries keep
// the material first noted.
void StoryLayerItem::AddNewSprites(const std::vector<Sprite*>& sprites,
                                   const std::vector<std::shared_ptr<Material>>& filter, bool plain) {
    std::vector<Sprite*> fresh;
    for (Sprite* sprite : sprites)
        if (std::ranges::none_of(_sprites, [&](const StoryLayerSprite& held) { return held.renderer == sprite; }))
            fresh.push_back(sprite);
    AddSprites(fresh, filter, plain);
}

void StoryLayerItem::ApplyMaterial(StoryAnimationType type) const {
    switch (type) {
        case StoryAnimationType::HideLeft: return ApplyMaterialLeft();
        case StoryAnimationType::HideRight: return ApplyMaterialRight();
        default: return ApplyMaterial();
    }
}

void StoryLayerItem::ApplyEach(const std::shared_ptr<Material>& material) const {
    // Every kind of transition asks for the show material, which is what makes the layer take part.
    if (!_material)
        return;
    for (const StoryLayerSprite& sprite : _sprites)
        sprite.ApplyMaterial(material);
}

void StoryLayerItem::ApplyMaterial() const {
    ApplyEach(_material);
}

void StoryLayerItem::ApplyMaterialLeft() const {
    ApplyEach(_materialLeft);
}

void StoryLayerItem::ApplyMaterialRight() const {
    ApplyEach(_materialRight);
}

// Uses the same condition as ApplyEach, so a layer that takes no part is never written to in
// either direction.
void StoryLayerItem::RestoreMaterial() const {
    if (!_material)
        return;
    for (const StoryLayerSprite& sprite : _sprites)
        sprite.RestoreMaterial();
}

// Sets all three materials whatever the transition, so the one in use has the right amount without
// this method knowing the type.
void StoryLayerItem::Apply(float amount) const {
    for (const std::shared_ptr<Material>& material : {_material, _materialLeft, _materialRight})
        if (material)
            material->SetFloat(_amountProperty, amount);
}

// With HideLeft and an amount of 0.4 the sprites wear `_materialLeft`; at 0 they get their own
// material back.
void StoryLayerItem::Follow(float amount, StoryAnimationType type) const {
    if (amount > 0)
        ApplyMaterial(type);
    else
        RestoreMaterial();
}

void StoryAnimator::Validate() {
    Animator& animator = Object().Get<Animator>();
    for (const std::string& state : {_showStateName, _hideLeftStateName, _hideRightStateName})
        animator.RequireState(state);
}

const StoryLayerItem* StoryAnimator::Item(StoryLayer layer) const {
    const auto found = _layersMap.find(layer);
    return found == _layersMap.end() ? nullptr : found->second;
}

void StoryAnimator::ClearCache() {
    for (StoryLayerItem& item : _layers)
        item.Clear();
}

// Rebuilds everything from nothing. The map holds pointers into `_layers`, so that vector must not
// grow or shrink afterwards without another call. Two items for one layer throw, as the map could
// reach just one of them.
void StoryAnimator::CacheChilds() {
    ClearCache();
    _layersMap.clear();
    for (StoryLayerItem& item : _layers)
        if (!_layersMap.emplace(item.Layer(), &item).second)
            throw ArgumentError(Format("{0} has two items for one page layer", Object().Path()));
    CollectSprites(&StoryLayerItem::AddSprites);
}

void StoryAnimator::CacheNewChilds() {
    CollectSprites(&StoryLayerItem::AddNewSprites);
}

// A marker whose layer has no item goes to the Default item, and is skipped if there is none
// either. The `contains` check keeps the lookup from adding a null entry to the map.
void StoryAnimator::CollectSprites(AddToItem add) {
    StoryLayerItem* fallback = _layersMap.contains(StoryLayer::Default) ? _layersMap[StoryLayer::Default] : nullptr;
    for (StoryAnimatorLayer* marker : Object().FindAllInChildren<StoryAnimatorLayer>()) {
        const auto found = _layersMap.find(marker->Layer());
        StoryLayerItem* item = found == _layersMap.end() ? fallback : found->second;
        if (item)
            (item->*add)(marker->Object().FindAllInChildren<Sprite>(), _materialsFiler, _plainSprites);
    }
}

// Collects afresh, because Hide empties the items when it finishes.
Promise<> StoryAnimator::ShowAsync() {
    CacheChilds();
    _animationType = StoryAnimationType::Show;
    Animator& animator = Object().Get<Animator>();
    animator.SetTrigger(_showTrigger);
    co_await WaitStateFinishAsync(animator, _showStateName, 0);
}

Promise<> StoryAnimator::HideLeft() {
    _animationType = StoryAnimationType::HideLeft;
    co_await Hide(_hideLeftTrigger, _hideLeftStateName);
}

Promise<> StoryAnimator::HideRight() {
    _animationType = StoryAnimationType::HideRight;
    co_await Hide(_hideRightTrigger, _hideRightStateName);
}

// The names are taken by value, since they are needed again after the coroutine has been
// suspended.
Promise<> StoryAnimator::Hide(std::string trigger, std::string state) {
    // Only what is new: a sprite already held may wear the show's material now, if the page turns before the
    // picture has come in, and must keep the material it had of its own.
    CacheNewChilds();
    Animator& animator = Object().Get<Animator>();
    animator.SetTrigger(trigger);
    co_await WaitStateFinishAsync(animator, state, 0);
    ClearCache();
}

// Puts the materials on at once, without looking at the amounts; the next OnLateUpdate takes them
// off again from layers whose amount is 0.
void StoryAnimator::OnEnable() {
    for (const StoryLayerItem& item : _layers)
        item.ApplyMaterial(_animationType);
}

void StoryAnimator::OnDisable() {
    for (const StoryLayerItem& item : _layers)
        item.RestoreMaterial();
}

// Layers without an item are passed over. The amount is set before the material is swapped in, so
// a sprite does not get a material that still carries an older amount.
void StoryAnimator::OnLateUpdate() {
    const std::pair<StoryLayer, float> amounts[] = {{StoryLayer::Ground, _groundAmount},
                                                    {StoryLayer::Background, _backgroundAmount},
                                                    {StoryLayer::Default, _defaultAmount},
                                                    {StoryLayer::Foreground, _foregroundAmount}};
    for (const auto& [layer, amount] : amounts)
        if (const StoryLayerItem* item = Item(layer)) {
            item->Apply(amount);
            item->Follow(amount, _animationType);
        }
}

// The materials are shared and can outlive this component, so they are left at 1 rather than at
// whatever amount a transition had reached.
void StoryAnimator::OnDestroy() {
    for (const StoryLayerItem& item : _layers)
        item.Apply(1);
}

} // namespace Ruridid::Story
