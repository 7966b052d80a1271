/*
 * Builds the free-play strip and keeps its shortcuts in step with the scroll. Each visible
 * category yields a pair, a stretch of cards and a shortcut, and the pairs in `_categoryPairs`
 * serve lookup, glow and lighting alike. Control runs both ways: a click on a shortcut scrolls the
 * strip, while OnUpdate lights the shortcut of the category under the cursor. A navigation path
 * that ends in a game id arrives through the switch and scrolls to that card.
 */
#include "map/freeplay/CategoriesUIController.h"

#include "data/catalogue/CatalogueConfigs.h"
#include "data/user/UserProgress.h"
#include "map/lessons/UITrainerAnimator.h"
#include "map/menu/UIMenuScroll.h"
#include "map/ui/Decoration.h"

namespace Ruridid {

void CategoryUIController::Init(const CategoryUIInitArgs& args) {
    ThemedDecoration::Dress(Object(), args.category.id);
    for (const MinigameData* game : args.category.GetMinigames()) {
        MiniGameUIController& card =
            _gameUIControllerFactory->Instantiate({*game, args.progress.GetOrAddGame(game->id)});
        // The size is read before the card is added, so the cards are dressed with the indices 0,
        // 1, 2 and so on.
        ThemedDecoration::Dress(card.Object(), args.category.id, int(_miniGames.size()));
        _miniGames.emplace_back(card);
    }
}

MiniGameUIController* CategoryUIController::FindMiniGameUIController(std::string_view minigameId) const {
    for (const Ref<MiniGameUIController>& card : _miniGames)
        if (card->GetMinigameId() == minigameId)
            return card.Get();
    return nullptr;
}

void CategoriesUIController::CreateGames() {
    // The exchange yields true for the first visible category and false for the rest.
    for (bool isFirst = true; const GamesCategory* category : _gamesData->GetGamesData().GetVisibleCategories())
        CreateCategory(*category, std::exchange(isFirst, false));
}

void CategoriesUIController::CreateCategory(const GamesCategory& category, bool isFirst) {
    const UICategoryPair pair{isFirst, _categoryUIControllerFactory->Instantiate({category, _progress->GetUserData()}),
                              _menuShortcutFactory->Instantiate({category})};
    // The pair is captured by value, because a reference into `_categoryPairs` would dangle once
    // the vector grows.
    pair.shortcut->click += Bind(this, [this, pair](UIMenuShortcut&) { OnShortcutClick(pair); });
    _categoryPairs.push_back(pair);
}

void CategoriesUIController::DestroyGames() {
    // The list is emptied before the objects are destroyed, so lookups no longer find them.
    for (const UICategoryPair& pair : std::exchange(_categoryPairs, {})) {
        pair.categoryController->Object().Destroy();
        pair.shortcut->Object().Destroy();
    }
    // This is a plain pointer to one of the shortcuts just destroyed, so it has to be cleared with
    // them.
    _active = nullptr;
    _rectsVisibleManager->Clear();
}

CategoryUIController* CategoriesUIController::FindCategoryUIController(std::string_view minigameId) const {
    for (const UICategoryPair& pair : _categoryPairs)
        if (pair.categoryController->FindMiniGameUIController(minigameId))
            return pair.categoryController.Get();
    return nullptr;
}

MiniGameUIController* CategoriesUIController::FindMiniGameUIController(std::string_view minigameId) const {
    const CategoryUIController* category = FindCategoryUIController(minigameId);
    return category ? category->FindMiniGameUIController(minigameId) : nullptr;
}

void CategoriesUIController::ScrollToMiniGame(std::string_view minigameId, bool immediately) {
    const CategoryUIController* category = FindCategoryUIController(minigameId);
    if (!category)
        return;
    // The category was found by this very id, so the card exists and the result can be
    // dereferenced.
    MiniGameUIController& card = *category->FindMiniGameUIController(minigameId);
    HideGlow();
    card.SetGlow(true);
    const float position = _menuScroll->CalcScrollToMinigame(category->GetRect(), card.GetRect(), 0.5f);
    _menuScroll->ScrollTo(_collapseSensor->AnchorOffset(position), immediately);
}

void CategoriesUIController::HideGlow() {
    for (const UICategoryPair& pair : _categoryPairs)
        for (const Ref<MiniGameUIController>& card : pair.categoryController->MiniGames())
            card->SetGlow(false);
}

void CategoriesUIController::OnShortcutClick(const UICategoryPair& pair) {
    Light(*pair.shortcut);
    // The first category scrolls to the very beginning of the strip instead of to its own left
    // edge.
    if (pair.isFirst)
        _menuScroll->ScrollMinBorder();
    else
        _menuScroll->ScrollToCategory(pair.categoryController->GetRect(), 0);
}

// A category that starts at 100 and is 400 wide spans cursors from 100 to 500, both ends included.
// Where two meet, the earlier one wins; in a gap between them, the last shortcut stays lit.
// Lighting is skipped when the shortcut is already the active one.
void CategoriesUIController::OnUpdate() {
    const float cursor = _menuScroll->GetContentCursor();
    const auto spanning = std::ranges::find_if(_categoryPairs, [&](const UICategoryPair& pair) {
        const UiRect& rect = pair.categoryController->GetRect();
        const float start = rect.AnchoredPosition().x;
        return start <= cursor && cursor <= start + rect.Size().x;
    });
    if (spanning != _categoryPairs.end() && spanning->shortcut.Get() != _active)
        Light(*spanning->shortcut);
}

void CategoriesUIController::Light(const UIMenuShortcut& shortcut) {
    _active = &shortcut;
    for (const UICategoryPair& pair : _categoryPairs)
        pair.shortcut->SetActive(pair.shortcut.Get() == _active);
}

IUIMenuStatesSwitch* UIMinigamesSwitch::Switch(const std::string& minigameId, bool immediately) {
    _categories->ScrollToMiniGame(minigameId, immediately);
    // Null ends the path here, as there is no level below a game.
    return nullptr;
}

void RegisterFreePlay(Registry& registry) {
    RegisterGameCard(registry);
    registry.Add<CategoriesUIController, CategoryUIController, UIMinigamesSwitch>();
    registry.AddAs<CategoryUIControllerFactory>("CategoryUIControllerFactory");
}

} // namespace Ruridid
