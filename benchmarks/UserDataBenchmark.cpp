#include "data/catalogue/RewardsOrder.h"
#include "data/storage/TovuStorage.h"
#include "data/user/UserDateTime.h"
#include "data/user/UserProgress.h"
#include "engine/base/Format.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/App.h"

#include <benchmark/benchmark.h>

namespace Ruridid {
namespace {

/// The progress of a child who has finished a course rather larger than the app's.
UserProgress FinishedCourse() {
    constexpr int kLessons = 60, kGames = 500, kRewards = 200;
    UserProgress progress;
    for (int i = 0; i < kLessons; ++i)
        progress.GetOrAddTrainer(Format("lesson-{0}", i)).SetUnlockTime(DateTime::Now());
    for (int i = 0; i < kGames; ++i) {
        GameProgress& game = progress.GetOrAddGame(Format("lesson-game-{0}", i));
        game.DebugSetComplete(true, DateTime::Now());
        game.DebugSetStarsCount(3, DateTime::Now());
        progress.GetOrAddContentIndex(game.GetId()).MoveIndex(i);
    }
    for (int i = 0; i < kRewards; ++i) {
        const RewardData reward{.id = Format("reward-{0}", i)};
        progress.GetOrAddReward({&reward, i}).ApplyRewarded(i);
    }
    return progress;
}

void EncodeAndEncryptFinishedCourse(benchmark::State& state) {
    const Registry registry;
    const App app(registry);
    const UserProgress progress = FinishedCourse();
    for (auto _ : state)
        benchmark::DoNotOptimize(CryptHelper::Encrypt(Json::Write(progress)));
    state.counters["jsonBytes"] = double(Json::Write(progress).size());
}
BENCHMARK(EncodeAndEncryptFinishedCourse)->Unit(benchmark::kMillisecond);

/// The lesson timer does this every frame, and it reloads the stored clock record.
void ReadGameClock(benchmark::State& state) {
    const Registry registry;
    const App app(registry);
    TovuStorage::OverrideStorage(StorageFactory<PrefsStorage>());
    UserDateTimeConfig config;
    config.AddOffset(TimeSpan::FromDays(1));
    const DateTimeService clock(config);
    for (auto _ : state)
        benchmark::DoNotOptimize(clock.GetTime());
}
BENCHMARK(ReadGameClock)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Ruridid
