/*
 * Hands the content types to the registry in four groups: sheet access, reading material, games
 * and rewards.
 */
#include "data/content/RegisterContent.h"

#include "data/catalogue/CatalogueConfigs.h"
#include "data/content/ContentData.h"
#include "data/content/ContentImport.h"
#include "data/sheets/SheetsLoader.h"
#include "engine/reflect/Registry.h"
#include "shell/RunMinigameArgsConfig.h"

namespace Ruridid {

// The types are template arguments, fixed at compile time. Nothing here discovers them, so a new
// sheet or config of this area has to be written into one of the lists, and its header included
// above.
void RegisterContent(Registry& registry) {
    registry.Add<SheetDocument, GoogleApiOAth2Credential, GoogleApiServiceCredential, GoogleTablesUrlConfig>();
    registry
        .Add<ContentData, ContentUnitsSheet, ContentImportSheet, ContentImportConfig, SpellingDB,
             MetagameLetterSoundsDBSheet, MetagameSyllablesDBSheet, MetagameWordsDBSheet, MetagameWordsCategoryDBSheet,
             MetagameWordsSingleDBSheet, MetagameTextDBSheet, MetagameText2DBSheet, MetagameColoringDBSheet>();
    // RunMinigameArgsConfig is declared with the shell but is registered here, beside the game
    // catalogue.
    registry.Add<GamesDataConfig, MetagameCategoriesSheet, MetagameGamesSheet, MetagameTrainersSheet,
                 MetagameTrainersGamesSheet, RunMinigameArgsConfig>();
    registry.Add<RewardsDataConfig, RewardsSheet, RewardStoriesSheet, RewardAudioTracksSheet, RewardStickersSheet,
                 RewardBooksSheet, RewardStickersSheetInstaller, WardrobeConfig>();
}

} // namespace Ruridid
