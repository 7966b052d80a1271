#include "data/DataLayer.h"
#include "data/catalogue/CatalogueConfigs.h"
#include "data/catalogue/RewardsOrder.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/App.h"

#include <benchmark/benchmark.h>

namespace Ruridid {
namespace {

/// From a new app, which has yet to read its list of assets, to the reading material and both catalogues.
void LoadContentAndCatalogues(benchmark::State& state) {
    Registry registry;
    RegisterDataLayer(registry);
    for (auto _ : state) {
        App app(registry);
        benchmark::DoNotOptimize(Configs::Load<GamesDataConfig>("config/games").GetGamesData());
        RewardsOrder order(Configs::Load<RewardsDataConfig>("config/rewards").GetRewardsData(), {});
        benchmark::DoNotOptimize(order);
    }
}
BENCHMARK(LoadContentAndCatalogues)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Ruridid
