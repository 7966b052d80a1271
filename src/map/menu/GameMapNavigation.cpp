/*
 * Walks the menu tree by a path of names, and reads the shown path back from the same tree. Going
 * down, each level's Switch gives the level for the next name; reading, FindCurrentState gives
 * both a name and the level below. OnUpdate compares the shown path with the last one reported, so
 * taps and code moves are announced alike.
 */
#include "map/menu/GameMapNavigation.h"

#include "core/animation/BoolAnimator.h"
#include "engine/base/Format.h"
#include "engine/text/Text.h"
#include "engine/ui/Toggle.h"
#include "map/MapEvents.h"
#include "map/lessons/UITrainersController.h"
#include "map/menu/MenuRouters.h"
#include "map/menu/MenuStates.h"
#include "map/menu/ToggleBar.h"
#include "map/menu/UIMenuScroll.h"
#include "map/menu/UIMenuShortcut.h"
#include "shell/RunGameMapArgs.h"
#include "shell/events/EventBus.h"

namespace Ruridid {

void GameMapNavigation::NavigateToPath(std::string_view path, bool immediately) {
    if (path.empty())
        return;
    IUIMenuStatesSwitch* level = _rootSwitcher.Get();
    // `A\B/C` becomes A, B and C. Once a level gives null, the names left over are skipped, but
    // the levels already switched stay switched.
    for (const std::string& stateName : Split(ReplaceAll(path, "\\", "/"), '/'))
        if (level)
            level = level->Switch(stateName, immediately);
}

void GameMapNavigation::NavigateToArgs(const RunGameMapArgs& args) {
    NavigateToPath(args.GetNavigationPath(), true);
}

std::string GameMapNavigation::GetCurrentPath() const {
    std::string path;
    WriteCurrentPath(path);
    return path;
}

void GameMapNavigation::WriteCurrentPath(std::string& path) const {
    UIMenuCurrentState state = _rootSwitcher->FindCurrentState();
    path = state.stateName;
    while (state.switcher) {
        state = state.switcher->FindCurrentState();
        // A level may be there and yet show no state, as the lesson level does; the path then ends
        // without a trailing "/".
        if (state.stateName.empty())
            break;
        path.append(path.empty() ? "" : "/").append(state.stateName);
    }
}

void GameMapNavigation::OnUpdate() {
    // Asked every frame, so the path is written into the same buffer each time.
    WriteCurrentPath(_pathShown);
    // `_currentPath` is empty at first and equals no string, so the first update reports even an
    // empty path.
    if (_pathShown == _currentPath)
        return;
    _currentPath = _pathShown;
    navigationChanged();
    _eventBus->Send(UINavigationBusEvent{_pathShown});
}

void RegisterMapMenu(Registry& registry) {
    registry.Add<GameMapNavigation, UIMenuIndexAnimatorSwitch, UIMenuStateSwitch, WorldStatesSwitcher>();
    registry.Add<UIToggleStateIndex, UIToggleAnimatorState, UIToggleAnimatorNavigationListener, UIToggleAnimator,
                 UIToggleNavigationListener>();
    registry.Add<UIMenuScroll, UIMenuShortcut, MenuStatesRouter, GamesStatesRouter>();
    registry.AddAs<UIMenuShortcutFactory>("UIMenuShortcutFactory");
}

} // namespace Ruridid
