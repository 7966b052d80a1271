#pragma once

#include "core/async/Promise.h"
#include "engine/animation/Ease.h"
#include "engine/scene/Component.h"

namespace Ruridid {

class Animator;
class BoolAnimator;
class HeroSkinWardrobeView;
class Sprite;

/// The stored state of a slot's costume, or `Using` for the one being worn.
enum class WardrobeSlotState { None, Locked, Unlocked, Applied, Using };

/// The hat, the clothes and the shoes on a slot's three shelves.
class WardrobeMenuSlotShelvesView : public Component {
public:
    void Set(const HeroSkinWardrobeView& view);

private:
    Ref<Sprite> _topShelfRenderer, _midShelfRenderer, _botShelfRenderer;

    BOOST_DESCRIBE_CLASS(WardrobeMenuSlotShelvesView, (Component), (), (),
                         (_topShelfRenderer, _midShelfRenderer, _botShelfRenderer))
};

/// The looks of a slot's shelves.
class WardrobeSlotAnimator : public Component {
public:
    void SetVisible(bool value);
    void SetState(WardrobeSlotState state);
    void ShowFirstClickEffect();
    void HideFirstClickEffect();
    void ShowChoose();
    /// Completes when the animation of taking the costume is over.
    Promise<> ApplyAsync();

private:
    void Validate() override;

    Ref<Animator> _animator;
    Ref<BoolAnimator> _firstClickAnimator;
    std::string _applyBool = "Applied";
    std::string _applyTrigger = "Apply";
    std::string _applyStateName = "Apply";
    std::string _visibleBool = "Visible";
    std::string _chooseTrigger = "Choose";

    BOOST_DESCRIBE_CLASS(WardrobeSlotAnimator, (Component), (), (),
                         (_animator, _firstClickAnimator, _applyBool, _applyTrigger, _applyStateName, _visibleBool,
                          _chooseTrigger))
};

/// The panel under the active slot, which says whether its costume is locked, new, owned or worn. Each wait ends when
/// the panel changes into its new look.
class WardrobeOwnagePanelAnimator : public Component {
public:
    void SetVisible(bool value);
    void SetState(WardrobeSlotState state);
    Promise<> ApplyAsync();
    Promise<> UseAsync();
    Promise<> TakeOffAsync();

private:
    void Validate() override;

    Ref<Animator> _animator;
    Ref<BoolAnimator> _visibleAnimator;
    std::string _stateIndexName = "State";
    int _unlockedIndex = 1;
    int _appliedIndex = 2;
    int _usedIndex = 3;
    std::string _applyTrigger = "Apply";
    std::string _usingBool = "Using";
    std::string _usingState = "Using";
    std::string _appliedState = "Applied";

    BOOST_DESCRIBE_CLASS(WardrobeOwnagePanelAnimator, (Component), (), (),
                         (_animator, _visibleAnimator, _stateIndexName, _unlockedIndex, _appliedIndex, _usedIndex,
                          _applyTrigger, _usingBool, _usingState, _appliedState))
};

/// Glides its object from place to place.
class WardrobeSlotTween : public Component {
public:
    void Init(float duration) { _movementDuration = duration; }
    Promise<> MoveTo(Vec3 target);

private:
    Ease _easing = Ease::InOutQuad;
    float _movementDuration = 0;

    BOOST_DESCRIBE_CLASS(WardrobeSlotTween, (Component), (), (), (_easing))
};

} // namespace Ruridid
