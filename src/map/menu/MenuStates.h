#pragma once

#include "core/animation/StateIndexAnimator.h"

namespace Ruridid {

class BoolAnimator;
class Button;
class EventBus;
class IUIMenuStatesSwitch;

struct UIMenuCurrentState {
    /// Empty when the level shows no state.
    std::string_view stateName;
    /// The level below that state, or null.
    IUIMenuStatesSwitch* switcher = nullptr;
};

/// One level of the map's menu tree.
class IUIMenuStatesSwitch {
public:
    virtual ~IUIMenuStatesSwitch() = default;

    /// Gives the level below the named state; null when it has none, or when there is no such state.
    virtual IUIMenuStatesSwitch* Switch(const std::string& stateName, bool immediately) = 0;
    virtual UIMenuCurrentState FindCurrentState() = 0;
};

class UIMenuStatesSwitch : public Component, public IUIMenuStatesSwitch {};

/// One state of a level; in data, `{_stateIndex: 1, _stateName: Trainer, _childSwitch: ..., _buttons: [...]}`.
class UIMenuStateInfo {
public:
    int StateIndex() const { return _stateIndex; }
    /// Its name in paths, and that of the animator's state that an immediate switch jumps to.
    const std::string& StateName() const { return _stateName; }
    UIMenuStatesSwitch* ChildSwitch() const { return _childSwitch.Get(); }
    const std::vector<Ref<Button>>& Buttons() const { return _buttons; }

private:
    int _stateIndex = 0;
    std::string _stateName;
    Ref<UIMenuStatesSwitch> _childSwitch;
    std::vector<Ref<Button>> _buttons;

    BOOST_DESCRIBE_CLASS(UIMenuStateInfo, (), (), (), (_stateIndex, _stateName, _childSwitch, _buttons))
};

/// Ties one state, and its buttons, to its level's animator.
class UIMenuStateRuntimeSwitcher {
public:
    UIMenuStateRuntimeSwitcher(const UIMenuStateInfo& stateInfo, StateIndexAnimator& animator);

    const UIMenuStateInfo& StateInfo() const { return *_stateInfo; }
    bool IsSelected() const { return _animator->GetStateIndex() == _stateInfo->StateIndex(); }
    void Switch(bool immediately) const;

private:
    const UIMenuStateInfo* _stateInfo;
    Ref<StateIndexAnimator> _animator;
};

/// A level whose state is the index of the StateIndexAnimator on its object.
class UIMenuIndexAnimatorSwitch : public UIMenuStatesSwitch {
public:
    IUIMenuStatesSwitch* Switch(const std::string& stateName, bool immediately) override;
    UIMenuCurrentState FindCurrentState() override;
    const UIMenuStateRuntimeSwitcher* FindSwitcher(std::string_view stateName) const;

private:
    void Validate() override;
    void OnCreate() override;

    std::vector<UIMenuStateInfo> _states;
    std::vector<UIMenuStateRuntimeSwitcher> _switchers;

    BOOST_DESCRIBE_CLASS(UIMenuIndexAnimatorSwitch, (Component), (), (), (_states))
};

/// A way to one state of the StateIndexAnimator on its object, from outside the tree.
class UIMenuStateSwitch : public Component {
public:
    /// Goes there at once; the button goes with animation.
    void Switch();

private:
    void OnCreate() override;

    Ref<Button> _button;
    int _stateIndex = 0;
    std::string _stateName;

    BOOST_DESCRIBE_CLASS(UIMenuStateSwitch, (Component), (), (), (_button, _stateIndex, _stateName))
};

/// Gives the world behind the menu its other look in some states of a level, and repeats each change on the bus.
class WorldStatesSwitcher : public Component {
    void OnCreate() override;
    void OnStateIndexChanged(StateIndexAnimator& sender, StateIndexChangedArgs args);

    Ref<StateIndexAnimator> _sourceAnimator;
    std::vector<int> _states{2};
    Ref<BoolAnimator> _worldAnimator;
    Inject<EventBus> _eventBus;

    BOOST_DESCRIBE_CLASS(WorldStatesSwitcher, (Component), (), (),
                         (_sourceAnimator, _states, _worldAnimator, _eventBus))
};

} // namespace Ruridid
