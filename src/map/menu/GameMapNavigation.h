#pragma once

#include "engine/scene/Component.h"

namespace Ruridid {

class EventBus;
class RunGameMapArgs;
class UIMenuStatesSwitch;

/// Moves the menu to a path of state names, outermost first, and reports the path shown whenever it changes.
class GameMapNavigation : public Component {
public:
    /// Levels are parted by "/" or "\". The walk ends silently at a name that its level lacks.
    void NavigateToPath(std::string_view path, bool immediately);
    void NavigateToArgs(const RunGameMapArgs& args);
    std::string GetCurrentPath() const;
    /// The same path, written over `path`: a buffer that is reused makes no allocation.
    void WriteCurrentPath(std::string& path) const;

    Event<> navigationChanged;

private:
    void OnUpdate() override;

    Ref<UIMenuStatesSwitch> _rootSwitcher;
    Inject<EventBus> _eventBus;
    std::optional<std::string> _currentPath;
    std::string _pathShown;

    BOOST_DESCRIBE_CLASS(GameMapNavigation, (Component), (), (), (_rootSwitcher, _eventBus))
};

/// Registers the navigation and everything else in this folder.
void RegisterMapMenu(Registry& registry);

} // namespace Ruridid
