#pragma once

#include "data/user/UserSkins.h"
#include "map/wardrobe/WardrobeSlot.h"

namespace Ruridid {

class BoolAnimator;
class HeroSkins;
class TriggerAnimator;

/// One of the two arrows that turn the row.
class WardrobeMenuArrow : public Component {
public:
    void SetActive(bool value);

    Event<> clicked;

private:
    void OnCreate() override;
    void OnClick();

    Ref<TriggerAnimator> _clickAnimator;
    Ref<BoolAnimator> _activeAnimator;
    Ref<PointerHandler> _pointerHandler;

    BOOST_DESCRIBE_CLASS(WardrobeMenuArrow, (Component), (), (), (_clickAnimator, _activeAnimator, _pointerHandler))
};

/// The slots in the order of the places at which they stand.
class WardrobeSlotsQueue {
public:
    explicit WardrobeSlotsQueue(std::vector<Ref<WardrobeSlot>> slots = {}) : _allSlots(std::move(slots)) {}

    const std::vector<Ref<WardrobeSlot>>& GetSlots() const { return _allSlots; }
    /// The last slot becomes the first.
    void MoveLeft();
    /// The first slot becomes the last.
    void MoveRight();

private:
    std::vector<Ref<WardrobeSlot>> _allSlots;
};

/// Makes a slot for every costume: the extra ones, the default one, then those for stars.
class WardrobeMenuInitializer : public Component {
public:
    std::vector<Ref<WardrobeSlot>> Initialize(float slotMovementDuration);
    /// A stored state that this version does not know counts as locked.
    WardrobeSlotState GetSlotState(const std::string& id, UserSkinState skinState) const;
    size_t CountSkins() const;

private:
    void CreateAndAddExtraSlotsTo(std::vector<Ref<WardrobeSlot>>& slots) const;
    void CreateAndAddStarsSlotsTo(std::vector<Ref<WardrobeSlot>>& slots) const;
    WardrobeSlotInitArgs MakeArgs(const HeroSkinConfig& skin, UserSkinState state) const;

    Ref<WardrobeStarsSlotFactory> _starsSlotFactory;
    Ref<WardrobeExtraSlotFactory> _extraSlotFactory;
    Inject<UserProfileConfig> _userProfile;
    Ref<HeroSkins> _skins;
    float _slotMovementDuration = 0;

    BOOST_DESCRIBE_CLASS(WardrobeMenuInitializer, (Component), (), (),
                         (_starsSlotFactory, _extraSlotFactory, _userProfile, _skins))
};

/// The row of costumes. Arrows turn it; a tap on the active slot takes its costume if that is new, and puts it on if
/// it has been taken. The menu stores nothing: it only reports.
class WardrobeMenu : public Component {
public:
    void Initialize();
    /// Throws InvalidOperationError when there is none.
    WardrobeSlot& GetSlotWithId(const std::string& id) const;
    void SetButtonsActive(bool value);
    void SetSlotsClickable(bool value);
    Promise<> ChooseSkinOfSlot(Ref<WardrobeSlot> slot);

    Event<> viewScrolled;
    Event<const std::string&> skinChosen, skinApplied;

private:
    void Validate() override;
    void OnLeftArrowClicked();
    void OnRightArrowClicked();
    void OnSlotClicked(WardrobeSlot& slot);
    /// Sends every slot to the place that it now has in the queue.
    Promise<> ScrollAsync();
    Promise<> HandleSlotClickAsync(Ref<WardrobeSlot> slot);

    Ref<WardrobeMenuInitializer> _initializer;
    /// As many as there are costumes.
    std::vector<Ref<WardrobeSlotPosition>> _slotsPositions;
    Ref<WardrobeMenuArrow> _leftArrow, _rightArrow;
    float _menuMovementDuration = 0.5f;
    WardrobeSlotsQueue _slotsQueue;

    BOOST_DESCRIBE_CLASS(WardrobeMenu, (Component), (), (),
                         (_initializer, _slotsPositions, _leftArrow, _rightArrow, _menuMovementDuration))
};

} // namespace Ruridid
