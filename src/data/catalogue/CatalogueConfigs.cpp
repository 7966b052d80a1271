/*
 * Gathers sheet rows into table bundles and builds the games and rewards catalogues from them on
 * first request. Each config owns its catalogue and hands out references to it, so later calls
 * return the same object.
 */
#include "data/catalogue/CatalogueConfigs.h"

#include "data/content/ContentData.h"

namespace Ruridid {

GamesData& GamesDataConfig::GetGamesData() {
    // Built once: rows that change afterwards do not reach the existing catalogue. The content is
    // fetched first because lessons refer to its letters.
    if (!_gamesData)
        _gamesData = std::make_unique<GamesData>(GetTables(), _contentData->GetOrCreateContent());
    return *_gamesData;
}

GamesTables GamesDataConfig::GetTables() const {
    return {_trainerCategory, RowsOf(_categoriesSheet), RowsOf(_gamesSheet), RowsOf(_trainersSheet),
            RowsOf(_trainersGamesSheet)};
}

RewardsData& RewardsDataConfig::GetRewardsData() {
    if (!_rewardsData)
        _rewardsData = std::make_unique<RewardsData>(GetTables());
    return *_rewardsData;
}

RewardsTables RewardsDataConfig::GetTables() const {
    RewardsTables tables{_storyRewardEntry,     _audioRewardEntry,     _stickerRewardEntry,
                         RowsOf(_rewardsSheet), RowsOf(_storiesSheet), RowsOf(_audioTracksSheet)};
    // Sticker and book rows do not say which pack or reward type they belong to, so each group
    // carries its sheet's name or type along.
    for (const Ref<RewardStickersSheet>& sheet : _stickersSheets)
        tables.stickers.push_back({sheet->GetSheetName(), sheet->GetData()});
    for (const Ref<RewardBooksSheet>& sheet : _booksSheets)
        tables.books.push_back({sheet->GetRewardType(), sheet->GetData()});
    return tables;
}

void RewardStickersSheetInstaller::InstallBindings(Container& container) {
    container.BindInstance(*_stickersSheet);
}

} // namespace Ruridid
