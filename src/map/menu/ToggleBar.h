#pragma once

#include "engine/scene/Component.h"

namespace Ruridid {

class EventBus;

/// Makes the toggle on its object stand for one state of a menu level.
class UIToggleStateIndex : public Component {
public:
    void SetOn(bool value);
    bool IsStateIndex(int stateIndex) const { return stateIndex == _stateIndex; }

    /// Raised when the toggle turns on.
    Event<int> stateIndexChanged;

private:
    void OnCreate() override;

    int _stateIndex = 0;

    BOOST_DESCRIBE_CLASS(UIToggleStateIndex, (Component), (), (), (_stateIndex))
};

/// A bar of tabs: the toggles below its object drive the StateIndexAnimator on it.
class UIToggleAnimatorState : public Component {
public:
    void ResetToDefault();
    /// Makes the toggles match the animator.
    void ResetToStateIndex();
    void StateIndexChanged(int value);

private:
    void OnCreate() override;

    Ref<UIToggleStateIndex> _defaultToggle;
    std::vector<Ref<UIToggleStateIndex>> _toggles;

    BOOST_DESCRIBE_CLASS(UIToggleAnimatorState, (Component), (), (), (_defaultToggle))
};

/// Keeps the bar on its object right when code moves the menu.
class UIToggleAnimatorNavigationListener : public Component {
    void OnCreate() override;

    Inject<EventBus> _eventBus;

    BOOST_DESCRIBE_CLASS(UIToggleAnimatorNavigationListener, (Component), (), (), (_eventBus))
};

/// Makes the BoolAnimator on its object follow the toggle there.
class UIToggleAnimator : public Component {
    void OnCreate() override;

    BOOST_DESCRIBE_CLASS(UIToggleAnimator, (Component), (), (), ())
};

/// A mark with no behaviour, which scenes may carry.
class UIToggleNavigationListener : public Component {
    BOOST_DESCRIBE_CLASS(UIToggleNavigationListener, (Component), (), (), ())
};

} // namespace Ruridid
