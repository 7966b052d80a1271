#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Component.h"

#include <map>

namespace Ruridid {
class Material;
class Sprite;
} // namespace Ruridid

namespace Ruridid::Story {

enum class StoryLayer { None, Ground, Background, Default, Foreground };
BOOST_DESCRIBE_ENUM(StoryLayer, None, Ground, Background, Default, Foreground)

enum class StoryAnimationType { None, Show, HideLeft, HideRight };
BOOST_DESCRIBE_ENUM(StoryAnimationType, None, Show, HideLeft, HideRight)

/// Marks the depth layer of the chapter's sprites below it.
class StoryAnimatorLayer : public Component {
public:
    StoryLayer Layer() const { return _layer; }

private:
    StoryLayer _layer = StoryLayer::Default;

    BOOST_DESCRIBE_CLASS(StoryAnimatorLayer, (Component), (), (), (_layer))
};

/// A sprite of a page layer, with the material that it had of its own.
struct StoryLayerSprite {
    Ref<Sprite> renderer;
    std::shared_ptr<Material> originMaterial;

    void ApplyMaterial(const std::shared_ptr<Material>& replaceMaterial) const;
    void RestoreMaterial() const;
};

/// The settings of one depth layer: its materials for each kind of transition, and the sprites that it holds now. A
/// layer without `_material` takes no part.
class StoryLayerItem {
public:
    StoryLayerItem() = default;
    explicit StoryLayerItem(StoryLayer layer) : _layer(layer) {}

    StoryLayer Layer() const { return _layer; }
    /// With `plain`, sprites that have no material of their own take part too.
    void AddSprites(const std::vector<Sprite*>& sprites, const std::vector<std::shared_ptr<Material>>& filter,
                    bool plain = false);
    /// As `AddSprites`, for the sprites that the layer does not hold yet.
    void AddNewSprites(const std::vector<Sprite*>& sprites, const std::vector<std::shared_ptr<Material>>& filter,
                       bool plain = false);
    static bool FilterMaterial(const Sprite& sprite, const std::vector<std::shared_ptr<Material>>& filter);
    void ApplyMaterial(StoryAnimationType type) const;
    void ApplyMaterial() const;
    void ApplyMaterialLeft() const;
    void ApplyMaterialRight() const;
    void RestoreMaterial() const;
    /// Sets the amount on the layer's shared materials, and so on every sprite of it.
    void Apply(float amount) const;
    /// Gives the sprites the transition's material while some of the layer is taken away, and their own while none
    /// of it is: at no amount the material draws each pixel as the sprite's own does, at the cost of a shader over
    /// the whole of it and of the parts of a big picture that it need not blend or draw.
    void Follow(float amount, StoryAnimationType type) const;
    void Clear() { _sprites.clear(); }
    size_t Count() const { return _sprites.size(); }

private:
    void ApplyEach(const std::shared_ptr<Material>& material) const;

    StoryLayer _layer = StoryLayer::None;
    std::shared_ptr<Material> _material, _materialLeft, _materialRight;
    std::string _amountProperty = "Amount";
    std::vector<StoryLayerSprite> _sprites;

    BOOST_DESCRIBE_CLASS(StoryLayerItem, (), (), (),
                         (_layer, _material, _materialLeft, _materialRight, _amountProperty))
};

/// Shows a chapter's picture and takes it away to the left or the right, each depth layer on its own schedule. Its
/// animator's clips switch it on for a transition, so that the layers' materials are swapped in only then, and drive
/// the four amounts.
class StoryAnimator : public Component {
public:
    Promise<> ShowAsync();
    Promise<> HideLeft();
    Promise<> HideRight();
    Promise<> Hide(std::string trigger, std::string state);
    void CacheChilds();
    /// Adds the sprites that have come into the layers since they were collected: a thing that a chapter shows while
    /// it is told goes with the rest of its picture when the page turns.
    void CacheNewChilds();
    void ClearCache();
    StoryAnimationType AnimationType() const { return _animationType; }
    const StoryLayerItem* Item(StoryLayer layer) const;

private:
    using AddToItem = void (StoryLayerItem::*)(const std::vector<Sprite*>&,
                                               const std::vector<std::shared_ptr<Material>>&, bool);

    /// Gives each marked layer's sprites to its item, or to the default item, the way `add` takes them.
    void CollectSprites(AddToItem add);
    void Validate() override;
    void OnCreate() override { CacheChilds(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    float _groundAmount = 0;
    float _backgroundAmount = 0;
    float _defaultAmount = 0;
    float _foregroundAmount = 0;
    std::vector<std::shared_ptr<Material>> _materialsFiler;
    /// Whether sprites drawn without a material of their own take part, so that a chapter's art need not name one.
    bool _plainSprites = true;
    std::string _showTrigger = "Show";
    std::string _hideLeftTrigger = "HideLeft";
    std::string _hideRightTrigger = "HideRight";
    std::string _showStateName = "Show";
    std::string _hideLeftStateName = "HideLeft";
    std::string _hideRightStateName = "HideRight";
    std::vector<StoryLayerItem> _layers{StoryLayerItem(StoryLayer::Ground), StoryLayerItem(StoryLayer::Background),
                                        StoryLayerItem(StoryLayer::Default), StoryLayerItem(StoryLayer::Foreground)};
    std::map<StoryLayer, StoryLayerItem*> _layersMap;
    StoryAnimationType _animationType = StoryAnimationType::Show;

    BOOST_DESCRIBE_CLASS(StoryAnimator, (Component), (), (),
                         (_groundAmount, _backgroundAmount, _defaultAmount, _foregroundAmount, _materialsFiler,
                          _plainSprites, _showTrigger, _hideLeftTrigger, _hideRightTrigger, _showStateName,
                          _hideLeftStateName, _hideRightStateName, _layers))
};

} // namespace Ruridid::Story
