#pragma once

#include "data/sheets/Column.h"
#include "shell/RunArgs.h"

namespace Ruridid {

struct CategoriesRow {
    std::string category;
    std::string title;
    bool visible = false;
    MinigameMode mode = MinigameMode::None;

    static TypeProperties Columns();
};

/// A game of free play.
struct MinigameRow : IBuildRow {
    std::string id;
    std::string status;
    std::string category;
    std::string title;
    std::string scene;
    std::string preview;
    int starsLimit = 0;
    std::string minigame;
    std::string database;
    std::string contentIndex;
    std::string devStatus;

    static TypeProperties Columns();
    void BuildRow() override;
};

/// A lesson.
struct TrainersRow {
    std::string id;
    int day = 0;
    std::string title;
    std::string preview;

    static TypeProperties Columns();
};

/// A game of a lesson: a copy of the free-play game with this category, minigame and database.
struct TrainersGameRow : IBuildRow {
    std::string trainerId;
    /// For the author only: games are played in the order of their rows.
    int order = 0;
    std::string gameId;
    std::string letters;
    std::string category;
    std::string minigame;
    std::string database;

    static TypeProperties Columns();
    void BuildRow() override;
};

/// Everything that the games catalogue is built from.
struct GamesTables {
    /// The id of the category that collects all lesson games.
    std::string trainerCategory = "Trainer";
    std::vector<CategoriesRow> categories;
    std::vector<MinigameRow> games;
    std::vector<TrainersRow> trainers;
    std::vector<TrainersGameRow> trainersGames;
};

struct GameInfo {
    std::string minigame;
    std::string database;
};

/// Reads a cell of the form "minigame:database" as a GameInfo.
struct TrainerMiniGameConvertor : IFromSheet {
    static constexpr char kSeparator = ':';

    Cell FromSheet(const Cell& value) const override;
};

} // namespace Ruridid
