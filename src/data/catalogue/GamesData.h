#pragma once

#include "data/content/OrderedIndex.h"
#include "engine/base/Ref.h"
#include "shell/RunArgs.h"

#include <deque>
#include <functional>

namespace Ruridid {

class Content;
class GamesCategory;
class Letter;
struct GamesTables;
struct MinigameRow;
struct TrainersGameRow;

/// One playable entry of the catalogue, in free play or in a lesson.
struct MinigameData {
    static constexpr std::string_view kDevStatusComplete = "Complete";
    static constexpr std::string_view kDevStatusDev = "Dev";

    /// Stands for an unknown game: no texts, no stars, the empty category.
    static const MinigameData& Empty();

    std::vector<std::string> GetLettersValues() const;

    std::string id;
    std::string status;
    /// What a lesson game teaches; none in free play.
    std::vector<Letter*> letters;
    /// The name of the game's kind.
    std::string minigame;
    std::string database;
    std::string title;
    std::string preview;
    std::string scene;
    /// The most stars that the game gives in free play.
    int starsLimit = 0;
    std::string contentIndexId;
    /// Never null in a catalogue.
    const GamesCategory* category = nullptr;
    MinigameContentMode mode = MinigameContentMode::None;
    /// The placeholder game runs in place of any that is not kDevStatusComplete.
    std::string devStatus;
};

/// A shelf of free-play games, or the one category that holds the games of all lessons.
class GamesCategory {
public:
    static constexpr std::string_view kLettersCategoryId = "Letters";
    static constexpr std::string_view kSyllablesCategoryId = "Syllables";
    static constexpr std::string_view kWordsCategoryId = "Words";

    GamesCategory() = default;
    GamesCategory(std::string id, std::string title, MinigameMode mode, bool visible);

    static const GamesCategory& Empty();
    static MinigameContentMode CategoryIdToContentMode(std::string_view categoryId);

    /// Throws ArgumentError for a repeated id.
    void Add(const MinigameData& game);
    const std::vector<const MinigameData*>& GetMinigames() const { return _games.Items(); }
    /// The first game of this kind and database, or the empty game.
    const MinigameData& FindMinigame(std::string_view miniGame, std::string_view database) const;

    std::string id;
    std::string title;
    MinigameMode mode = MinigameMode::None;
    bool visible = false;

private:
    OrderedIndex<const MinigameData> _games;
};

/// A lesson: a few games that teach the same letters.
class TrainerData {
public:
    TrainerData() = default;
    TrainerData(int index, int day, std::string id, std::string title, std::string preview);

    static const TrainerData& Empty();
    /// Orders lessons by day, then by index: -1, 0 or 1.
    static int Comparison(const TrainerData& x, const TrainerData& y);

    /// Throws ArgumentError for a repeated id.
    void Add(const MinigameData& game);
    const std::vector<const MinigameData*>& GetGames() const { return _games.Items(); }
    /// The letters of all its games, each where it first occurs.
    std::vector<Letter*> GetLetters() const;

    /// The lesson's row in its table, from 1.
    int index = 0;
    int day = 0;
    std::string id;
    std::string title;
    std::string preview;

private:
    OrderedIndex<const MinigameData> _games;
};

/// The catalogue of games, their categories and the lessons. It never changes, and what it hands out lives as long as
/// it does. An unknown id gives an entry whose own id is empty.
class GamesData : public Tracked {
public:
    /// Throws ArgumentError for a repeated id. A lesson game that copies no free-play game is logged as an error.
    GamesData(const GamesTables& tables, const Content& content);
    GamesData(const GamesData&) = delete;
    GamesData& operator=(const GamesData&) = delete;

    /// The free-play games, then the lesson games.
    const std::vector<const MinigameData*>& GetAllGames() const { return _allGames.Items(); }
    std::vector<const GamesCategory*> GetCategories(const std::function<bool(const GamesCategory&)>& filter = {}) const;
    std::vector<const GamesCategory*> GetVisibleCategories() const;
    /// The lessons in playing order.
    const std::vector<const TrainerData*>& GetTrainers() const { return _trainersOrder; }
    const GamesCategory& GetTrainerCategory() const { return *_trainerCategory; }

    const GamesCategory& CategoryById(std::string_view id) const;
    const MinigameData& GameById(std::string_view id) const;

private:
    GamesCategory& CategoryOrStray(std::string_view id);
    const MinigameData& AddGame(MinigameData game, GamesCategory& category);
    void AddFreeGame(const MinigameRow& row);
    void AddLessonGame(const TrainersGameRow& row, const Content& content);

    std::deque<GamesCategory> _categoryStore;
    std::deque<MinigameData> _gameStore;
    std::deque<TrainerData> _trainerStore;
    /// Takes the games whose category does not exist.
    GamesCategory _strayCategory;

    OrderedIndex<GamesCategory> _categories;
    OrderedIndex<const MinigameData> _allGames;
    OrderedIndex<TrainerData> _trainers;
    std::vector<const TrainerData*> _trainersOrder;
    GamesCategory* _trainerCategory = &_strayCategory;
};

} // namespace Ruridid
