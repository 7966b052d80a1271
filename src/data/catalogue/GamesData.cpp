/*
 * Builds the linked catalogue of categories, games and lessons from flat table rows, and answers
 * lookups in it. The stores own the objects, while the indexes, categories and lessons refer to
 * them by address, so an element must stay in place as its store grows. Construction goes from
 * categories to free games, then lessons, then lesson games, because each step looks up what
 * earlier ones added. A failed lookup gives a shared empty game or the stray category instead of
 * null.
 */
#include "data/catalogue/GamesData.h"

#include "data/catalogue/GamesRows.h"
#include "data/content/Content.h"
#include "data/content/Parser.h"
#include "engine/base/Log.h"

namespace Ruridid {

const MinigameData& MinigameData::Empty() {
    // The category points to the empty one, so code can follow it from a missing game without a
    // null check. There is a single instance, which lets callers recognise it by address.
    static const MinigameData empty{.category = &GamesCategory::Empty()};
    return empty;
}

std::vector<std::string> MinigameData::GetLettersValues() const {
    std::vector<std::string> values;
    for (const Letter* letter : letters)
        values.push_back(letter->GetValue());
    return values;
}

GamesCategory::GamesCategory(std::string id, std::string title, MinigameMode mode, bool visible)
    : id(std::move(id)), title(std::move(title)), mode(mode), visible(visible) {}

const GamesCategory& GamesCategory::Empty() {
    static const GamesCategory empty;
    return empty;
}

MinigameContentMode GamesCategory::CategoryIdToContentMode(std::string_view categoryId) {
    // Only exact ids give a mode; any other category, the trainer one included unless it has one
    // of these ids, gives None.
    if (categoryId == kLettersCategoryId)
        return MinigameContentMode::Letters;
    if (categoryId == kSyllablesCategoryId)
        return MinigameContentMode::Syllables;
    if (categoryId == kWordsCategoryId)
        return MinigameContentMode::Words;
    return MinigameContentMode::None;
}

void GamesCategory::Add(const MinigameData& game) {
    _games.Add(game.id, game, "game");
}

const MinigameData& GamesCategory::FindMinigame(std::string_view miniGame, std::string_view database) const {
    // Both parts must match, since one minigame can appear with several databases. If two games
    // share the pair, the first one wins.
    for (const MinigameData* game : GetMinigames())
        if (game->minigame == miniGame && game->database == database)
            return *game;
    return MinigameData::Empty();
}

TrainerData::TrainerData(int index, int day, std::string id, std::string title, std::string preview)
    : index(index), day(day), id(std::move(id)), title(std::move(title)), preview(std::move(preview)) {}

const TrainerData& TrainerData::Empty() {
    static const TrainerData empty;
    return empty;
}

int TrainerData::Comparison(const TrainerData& x, const TrainerData& y) {
    // The day decides first and the table position breaks ties: day 2 at index 5 comes before day
    // 3 at index 1. The subtraction below turns the ordering into 1, 0 or -1.
    const auto order = std::tie(x.day, x.index) <=> std::tie(y.day, y.index);
    return (order > 0) - (order < 0);
}

void TrainerData::Add(const MinigameData& game) {
    _games.Add(game.id, game, "game");
}

std::vector<Letter*> TrainerData::GetLetters() const {
    ContentDataSet<Letter> letters;
    for (const MinigameData* game : GetGames())
        letters.AddRange(game->letters);
    return letters.GetUnits();
}

GamesData::GamesData(const GamesTables& tables, const Content& content) {
    for (const CategoriesRow& row : tables.categories)
        _categories.Add(row.category, _categoryStore.emplace_back(row.category, row.title, row.mode, row.visible),
                        "category");
    for (const MinigameRow& row : tables.games)
        if (!row.id.empty())
            AddFreeGame(row);

    for (const TrainersRow& row : tables.trainers) {
        // Taken before the new lesson is stored, so the first row gets 1 and the index follows the
        // table's order.
        const int index = int(_trainerStore.size()) + 1;
        TrainerData& trainer = _trainerStore.emplace_back(index, row.day, row.id, row.title, row.preview);
        _trainers.Add(row.id, trainer, "lesson");
        _trainersOrder.push_back(&trainer);
    }
    // Sorts the pointers only, leaving the stored lessons where they are. The indexes are all
    // different, so no two lessons tie and the result does not depend on the sort being stable.
    std::ranges::sort(_trainersOrder, [](auto* x, auto* y) { return TrainerData::Comparison(*x, *y) < 0; });

    // Must be set before the loop below, as AddLessonGame dereferences it, and after the
    // categories are in, or the lookup would end in the stray category.
    _trainerCategory = &CategoryOrStray(tables.trainerCategory);
    for (const TrainersGameRow& row : tables.trainersGames)
        AddLessonGame(row, content);
}

std::vector<const GamesCategory*>
GamesData::GetCategories(const std::function<bool(const GamesCategory&)>& filter) const {
    std::vector<const GamesCategory*> categories;
    for (const GamesCategory* category : _categories.Items())
        if (!filter || filter(*category))
            categories.push_back(category);
    return categories;
}

std::vector<const GamesCategory*> GamesData::GetVisibleCategories() const {
    // The pointer to the data member acts as the filter: called with a category, it yields that
    // category's visible flag.
    return GetCategories(&GamesCategory::visible);
}

const GamesCategory& GamesData::CategoryById(std::string_view id) const {
    const GamesCategory* category = _categories.Find(id);
    return category ? *category : _strayCategory;
}

const MinigameData& GamesData::GameById(std::string_view id) const {
    const MinigameData* game = _allGames.Find(id);
    return game ? *game : MinigameData::Empty();
}

// The counterpart of CategoryById for building, which returns a category that games can be added
// to. Games with an unknown category id gather in the stray one rather than being lost.
GamesCategory& GamesData::CategoryOrStray(std::string_view id) {
    GamesCategory* category = _categories.Find(id);
    return category ? *category : _strayCategory;
}

const MinigameData& GamesData::AddGame(MinigameData game, GamesCategory& category) {
    game.category = &category;
    // From here on only the stored copy is used, because the parameter has been moved from and
    // ends with the call, while the indexes keep the address.
    const MinigameData& added = _gameStore.emplace_back(std::move(game));
    _allGames.Add(added.id, added, "game");
    category.Add(added);
    return added;
}

// The mode comes from the id in the row, not from the category found, so it does not depend on the
// category table.
void GamesData::AddFreeGame(const MinigameRow& row) {
    AddGame({.id = row.id,
             .status = row.status,
             .minigame = row.minigame,
             .database = row.database,
             .title = row.title,
             .preview = row.preview,
             .scene = row.scene,
             .starsLimit = row.starsLimit,
             .contentIndexId = row.contentIndex,
             .mode = GamesCategory::CategoryIdToContentMode(row.category),
             .devStatus = row.devStatus},
            CategoryOrStray(row.category));
}

// Makes a separate game for the lesson from a free game with the same minigame and database.
// Title, preview, scene and development status are copied from it; the id, letters and content
// index are the lesson's own. That needs the free games to be in already.
void GamesData::AddLessonGame(const TrainersGameRow& row, const Content& content) {
    const GamesCategory& shelf = CategoryById(row.category);
    const MinigameData& source = shelf.FindMinigame(row.minigame, row.database);
    // The address tells a failed search from a real game. The error is logged and the game is
    // still added, with the title, preview and scene of the empty one.
    if (&source == &MinigameData::Empty())
        Log::Error("{0} not found: query {1}:{2}:{3}", row.gameId, row.minigame, shelf.id, row.database);

    const MinigameData& game = AddGame({.id = row.gameId,
                                        .letters = content.GetLettersByValues(Parser::Parse(row.letters)),
                                        .minigame = row.minigame,
                                        .database = row.database,
                                        .title = source.title,
                                        .preview = source.preview,
                                        .scene = source.scene,
                                        .contentIndexId = row.gameId,
                                        .mode = GamesCategory::CategoryIdToContentMode(row.category),
                                        .devStatus = source.devStatus},
                                       *_trainerCategory);
    // With an unknown trainer id the game stays in the catalogue and the trainer category but
    // joins no lesson.
    if (TrainerData* trainer = _trainers.Find(row.trainerId))
        trainer->Add(game);
}

} // namespace Ruridid
