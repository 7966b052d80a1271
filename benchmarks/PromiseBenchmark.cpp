/*
 * Times coroutine promises: one call that suspends and is then completed, and an app frame with
 * ten thousand delays pending.
 */
#include "core/async/Timeline.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/App.h"

#include <benchmark/benchmark.h>

namespace Ruridid {
namespace {

Promise<> Await(Promise<> awaited) {
    co_await awaited;
}

void CallSuspendAndComplete(benchmark::State& state) {
    const Registry registry;
    const App app(registry);
    for (auto _ : state) {
        const PromiseCompletionSource<> source;
        // The source has no result yet, so the coroutine suspends at its co_await.
        const Promise<> flow = Await(source.promise);
        source.SetResult();
        benchmark::DoNotOptimize(flow.IsCompleted());
    }
}
BENCHMARK(CallSuspendAndComplete);

void FrameWithTenThousandDelays(benchmark::State& state) {
    const Registry registry;
    App app(registry);
    // The delays are far longer than the run, so none ends and the load stays constant.
    for (int i = 0; i < 10'000; ++i)
        Await(Timeline::Delay(1e9f)).Forget();
    for (auto _ : state)
        app.Step(1.f / 60);
}
BENCHMARK(FrameWithTenThousandDelays)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Ruridid
