#pragma once

#include "data/hero/HeroSkinConfig.h"
#include "map/wardrobe/WardrobeSlotViews.h"
#include "shell/assets/Factories.h"

namespace Ruridid {

class Collider;
class PointerHandler;
class Text;
class WardrobeDialogsController;

/// At an inactive place a slot is hidden, at a side place shown, and at the active place it can also be tapped.
enum class WardrobeSlotPositionType { None, Inactive, Side, Active };
BOOST_DESCRIBE_ENUM(WardrobeSlotPositionType, None, Inactive, Side, Active)

/// One place of the wardrobe's row.
class WardrobeSlotPosition : public Component {
public:
    WardrobeSlotPositionType GetType() const { return _type; }
    Vec3 GetPosition() const { return Object().Position(); }

private:
    WardrobeSlotPositionType _type = WardrobeSlotPositionType::None;

    BOOST_DESCRIBE_CLASS(WardrobeSlotPosition, (Component), (), (), (_type))
};

struct WardrobeSlotInitArgs {
    std::string id;
    HeroSkinWardrobeView view;
    WardrobeSlotState state = WardrobeSlotState::None;
    float movementDuration = 0;
};

struct WardrobeStarsSlotInitArgs {
    WardrobeSlotInitArgs mainArgs;
    int price = 0;
};

struct WardrobeExtraSlotInitArgs {
    WardrobeSlotInitArgs mainArgs;
};

/// One costume on its shelves, moving from place to place of the row.
class WardrobeSlot : public Component {
public:
    void Init(const WardrobeSlotInitArgs& args);

    const std::string& GetSkinId() const { return _skinId; }
    WardrobeSlotState GetState() const { return _state; }
    WardrobeSlotPositionType GetPositionType() const { return _currentPositionType; }
    SceneObject& GetHintTarget() const { return Object(); }

    void SetState(WardrobeSlotState state);
    void SetClickable(bool value);
    /// Jumps to the place.
    void SetPosition(const WardrobeSlotPosition& position);
    /// Starts gliding to the place, giving up any earlier move.
    void MoveTo(WardrobeSlotPosition& position);

    /// Shows a new costume being taken.
    Promise<> ApplyAsync();
    /// Shows the costume being put on or taken off.
    Promise<> SetUsingAsync(bool value);
    virtual Promise<> OnLockedSlotClick() = 0;

    Event<WardrobeSlot&> clicked;
    /// True on gliding into the active place, false into a side place.
    Event<bool> activated;

private:
    Promise<> MoveAsync(Ref<WardrobeSlotPosition> position);
    void Occupy(WardrobeSlotPositionType type);

    Ref<WardrobeMenuSlotShelvesView> _shelvesView;
    Ref<PointerHandler> _pointerHandler;
    Ref<WardrobeSlotAnimator> _animator;
    Ref<WardrobeOwnagePanelAnimator> _ownagePanelAnimator;
    Ref<WardrobeSlotTween> _tween;
    Ref<Collider> _collider;
    std::string _skinId;
    WardrobeSlotState _state = WardrobeSlotState::None;
    WardrobeSlotPositionType _currentPositionType = WardrobeSlotPositionType::None;

    BOOST_DESCRIBE_CLASS(WardrobeSlot, (Component), (), (),
                         (_shelvesView, _pointerHandler, _animator, _ownagePanelAnimator, _tween, _collider))
};

/// The slot of a costume with a price. While locked, it explains where stars come from.
class WardrobeStarsSlot : public WardrobeSlot {
public:
    void Init(const WardrobeStarsSlotInitArgs& args);
    Promise<> OnLockedSlotClick() override;

private:
    Ref<Text> _priceText;
    Inject<WardrobeDialogsController> _dialogsController;
    int _price = 0;

    BOOST_DESCRIBE_CLASS(WardrobeStarsSlot, (WardrobeSlot), (), (), (_priceText, _dialogsController))
};

/// The slot of a costume that needs no stars.
class WardrobeExtraSlot : public WardrobeSlot {
public:
    void Init(const WardrobeExtraSlotInitArgs& args) { WardrobeSlot::Init(args.mainArgs); }
    Promise<> OnLockedSlotClick() override { return {}; }

    BOOST_DESCRIBE_CLASS(WardrobeExtraSlot, (WardrobeSlot), (), (), ())
};

using WardrobeStarsSlotFactory = PrefabFactoryBehaviour<WardrobeStarsSlotInitArgs, WardrobeStarsSlot>;
using WardrobeExtraSlotFactory = PrefabFactoryBehaviour<WardrobeExtraSlotInitArgs, WardrobeExtraSlot>;

} // namespace Ruridid
