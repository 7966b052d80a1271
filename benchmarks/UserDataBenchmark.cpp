/*
 * Times two costs of the user's data: turning a full progress record into encrypted JSON, and
 * reading the game clock. FinishedCourse builds the record from the game and reward configs, so it
 * is called only once the data layer is registered and an App exists.
 */
#include "data/DataLayer.h"
#include "data/catalogue/CatalogueConfigs.h"
#include "data/catalogue/RewardsOrder.h"
#include "data/storage/TovuStorage.h"
#include "data/user/UserDateTime.h"
#include "data/user/UserProgress.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/App.h"

#include <benchmark/benchmark.h>

namespace Ruridid {
namespace {

/// The progress of a child who has played every game of the catalogue and earned every reward.
UserProgress FinishedCourse() {
    const GamesData& games = Configs::Load<GamesDataConfig>("config/games").GetGamesData();
    UserProgress progress;
    for (const TrainerData* lesson : games.GetTrainers())
        progress.GetOrAddTrainer(lesson->id).SetUnlockTime(DateTime::Now());
    for (const MinigameData* game : games.GetAllGames()) {
        progress.GetOrAddGame(game->id).DebugSetComplete(true, DateTime::Now());
        progress.GetOrAddGame(game->id).DebugSetStarsCount(3, DateTime::Now());
        progress.GetOrAddContentIndex(game->contentIndexId).MoveIndex(10);
    }
    // The bonus stars are set to the maximum that this order asks for and are added before
    // ApplyRewards, which works on the progress as it stands by then.
    const RewardsOrder order(Configs::Load<RewardsDataConfig>("config/rewards").GetRewardsData(), {});
    progress.AddBonusStars(order.GetMaxStars());
    progress.ApplyRewards(order);
    return progress;
}

void EncodeAndEncryptFinishedCourse(benchmark::State& state) {
    Registry registry;
    RegisterDataLayer(registry);
    const App app(registry);
    const UserProgress progress = FinishedCourse();
    for (auto _ : state)
        benchmark::DoNotOptimize(CryptHelper::Encrypt(Json::Write(progress)));
    // Counts the JSON before encryption, written once more outside the timed loop.
    state.counters["jsonBytes"] = double(Json::Write(progress).size());
}
BENCHMARK(EncodeAndEncryptFinishedCourse)->Unit(benchmark::kMillisecond);

/// The lesson timer does this every frame, and it reloads the stored clock record.
void ReadGameClock(benchmark::State& state) {
    const Registry registry;
    const App app(registry);
    // The storage is replaced before the config is made, so that the offset below is written and
    // read through PrefsStorage.
    TovuStorage::OverrideStorage(StorageFactory<PrefsStorage>());
    UserDateTimeConfig config;
    // An offset of a day gives the clock a stored record to apply.
    config.AddOffset(TimeSpan::FromDays(1));
    const DateTimeService clock(config);
    for (auto _ : state)
        benchmark::DoNotOptimize(clock.GetTime());
}
BENCHMARK(ReadGameClock)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Ruridid
