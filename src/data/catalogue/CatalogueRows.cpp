/*
 * Maps the columns of the catalogue sheets to the members of the row types, and tidies the rows
 * that other tables refer to. Each Columns method pairs a column heading with a member. The
 * BuildRow methods then strip stray spaces from fields that serve as keys, because GamesData
 * compares them exactly.
 */
#include "data/catalogue/GamesRows.h"
#include "data/catalogue/RewardsRows.h"

#include "data/sheets/SheetRows.h"
#include "engine/base/Format.h"

namespace Ruridid {
namespace {

// Works in place through pointers, so callers pass the addresses of the row's own fields.
void TrimEach(std::initializer_list<std::string*> fields) {
    for (std::string* field : fields)
        *field = std::string(Trim(*field));
}

} // namespace

TypeProperties CategoriesRow::Columns() {
    using Row = CategoriesRow;
    // The heading is text from the sheet, so renaming a column there needs the same change here,
    // while a member can be renamed freely.
    return {{"Category", &Row::category}, {"Title", &Row::title}, {"Visible", &Row::visible}, {"Mode", &Row::mode}};
}

TypeProperties MinigameRow::Columns() {
    using Row = MinigameRow;
    return {{"ID", &Row::id},
            {"Status", &Row::status},
            {"Category", &Row::category},
            {"Title", &Row::title},
            {"Scene", &Row::scene},
            {"Preview", &Row::preview},
            {"StarsLimit", &Row::starsLimit},
            {"Minigame", &Row::minigame},
            {"Database", &Row::database},
            {"ContentIndex", &Row::contentIndex},
            {"DevStatus", &Row::devStatus}};
}

void MinigameRow::BuildRow() {
    // The category, minigame and database are later matched character by character. Untrimmed,
    // "Words " would match no category and would give the content mode None.
    TrimEach({&category, &scene, &minigame, &database, &preview});
}

TypeProperties TrainersRow::Columns() {
    using Row = TrainersRow;
    return {{"TrainerId", &Row::id}, {"Day", &Row::day}, {"Title", &Row::title}, {"Preview", &Row::preview}};
}

TypeProperties TrainersGameRow::Columns() {
    using Row = TrainersGameRow;
    return {{"TrainerId", &Row::trainerId}, {"Order", &Row::order},       {"GameId", &Row::gameId},
            {"Letters", &Row::letters},     {"Category", &Row::category}, {"Minigame", &Row::minigame},
            {"Database", &Row::database}};
}

void TrainersGameRow::BuildRow() {
    // These fields link the row to its lesson and to the game it copies. The letters are left as
    // they are, since they go through the parser.
    TrimEach({&trainerId, &gameId, &category, &minigame, &database});
}

Cell TrainerMiniGameConvertor::FromSheet(const Cell& value) const {
    std::vector<std::string> parts = Split(SheetConverter::ToText(value), kSeparator);
    // Makes both parts exist before they are read: a text without a separator gets an empty second
    // part, and anything after the second part is dropped.
    parts.resize(2);
    return GameInfo{parts[0], parts[1]};
}

TypeProperties RewardsRow::Columns() {
    return {{"Reward", &RewardsRow::type}, {"Stars", &RewardsRow::stars}};
}

TypeProperties RewardStoriesRow::Columns() {
    using Row = RewardStoriesRow;
    return {{"Story", &Row::id}, {"StoryBook", &Row::storyBook}, {"Title", &Row::title}, {"Preview", &Row::preview}};
}

TypeProperties RewardAudioTracksRow::Columns() {
    using Row = RewardAudioTracksRow;
    return {{"Track", &Row::id},        {"AudioBook", &Row::audioBookId},     {"Title", &Row::title},
            {"Preview", &Row::preview}, {"Illustration", &Row::illustration}, {"Text", &Row::text}};
}

TypeProperties RewardStickersRow::Columns() {
    using Row = RewardStickersRow;
    return {{"Sticker", &Row::id}, {"Title", &Row::title}, {"Image", &Row::image}};
}

TypeProperties RewardBooksRow::Columns() {
    using Row = RewardBooksRow;
    // There is no column for the reward type, since RewardBooksSheet holds one type for all its
    // rows.
    return {{"Book", &Row::id}, {"Title", &Row::title}, {"Preview", &Row::preview}, {"Scene", &Row::sceneName}};
}

} // namespace Ruridid
