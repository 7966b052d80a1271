#pragma once

#include "map/freeplay/MiniGameUIController.h"
#include "map/menu/MenuStates.h"
#include "map/menu/UIMenuShortcut.h"

namespace Ruridid {

class GamesDataConfig;
class UIMenuScroll;
class UITrainerCollapseSensor;
class UserProgress;
class UserProgressConfig;

struct CategoryUIInitArgs {
    const GamesCategory& category;
    UserProgress& progress;
};

/// One category's stretch of the strip, with a card for each of its games. Its rectangle has its pivot at the left.
class CategoryUIController : public Component {
public:
    void Init(const CategoryUIInitArgs& args);

    const std::vector<Ref<MiniGameUIController>>& MiniGames() const { return _miniGames; }
    /// Null for none.
    MiniGameUIController* FindMiniGameUIController(std::string_view minigameId) const;
    UiRect& GetRect() const { return Object().Get<UiRect>(); }

private:
    Ref<MiniGameUIControllerFactory> _gameUIControllerFactory;
    std::vector<Ref<MiniGameUIController>> _miniGames;

    BOOST_DESCRIBE_CLASS(CategoryUIController, (Component), (), (), (_gameUIControllerFactory))
};

using CategoryUIControllerFactory = PrefabFactoryBehaviour<CategoryUIInitArgs, CategoryUIController>;

struct UICategoryPair {
    bool isFirst = false;
    Ref<CategoryUIController> categoryController;
    Ref<UIMenuShortcut> shortcut;
};

/// Free play: the visible categories one after another in a scroll, each with a shortcut that is lit while it is in
/// the middle of the screen.
class CategoriesUIController : public Component {
public:
    void CreateGames();
    void CreateCategory(const GamesCategory& category, bool isFirst);
    void DestroyGames();

    // Null for an unknown game.
    MiniGameUIController* FindMiniGameUIController(std::string_view minigameId) const;
    CategoryUIController* FindCategoryUIController(std::string_view minigameId) const;

    /// Brings the game's card to the middle and makes it, alone, glow. An unknown game changes nothing.
    void ScrollToMiniGame(std::string_view minigameId, bool immediately);
    void HideGlow();

private:
    void OnUpdate() override;
    void OnShortcutClick(const UICategoryPair& pair);
    void Light(const UIMenuShortcut& shortcut);

    Ref<CategoryUIControllerFactory> _categoryUIControllerFactory;
    Ref<UIMenuShortcutFactory> _menuShortcutFactory;
    Ref<GamesDataConfig> _gamesData;
    Inject<UserProgressConfig> _progress;
    Ref<UIMenuScroll> _menuScroll;
    Ref<UITrainerCollapseSensor> _collapseSensor;
    Inject<RectsVisibleManager> _rectsVisibleManager;

    std::vector<UICategoryPair> _categoryPairs;
    /// The shortcut that is lit.
    const UIMenuShortcut* _active = nullptr;

    BOOST_DESCRIBE_CLASS(CategoriesUIController, (Component), (), (),
                         (_categoryUIControllerFactory, _menuShortcutFactory, _gamesData, _progress, _menuScroll,
                          _collapseSensor, _rectsVisibleManager))
};

/// The last level of a path into free play: the id of a game. It is never reported.
class UIMinigamesSwitch : public UIMenuStatesSwitch {
public:
    IUIMenuStatesSwitch* Switch(const std::string& minigameId, bool immediately) override;
    UIMenuCurrentState FindCurrentState() override { return {}; }

private:
    Inject<CategoriesUIController> _categories;

    BOOST_DESCRIBE_CLASS(UIMinigamesSwitch, (Component), (), (), (_categories))
};

void RegisterFreePlay(Registry& registry);

} // namespace Ruridid
