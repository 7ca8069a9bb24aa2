// One timer pass firing 1, 16 and 256 due tasks against a plain loop calling as
// many std::function callbacks.
//
// The tasks repeat without end at an interval of 0, so every pass finds all of
// them due, re-arms them and fires them; the pass is called directly, so the
// rest of the host's frame is not in the figure. Every callback counts a call.
// The baseline is the least a pass can do: a vector of std::function with the
// same body, called in order. After its own loop BM_TimerPass runs the baseline
// for as many iterations, and x_plain is the pass's wall time over the
// baseline's (same process, same size, one right after the other).

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/Host.h"
#include "framework/time/Timer.h"

namespace {

using Clock = std::chrono::steady_clock;
using ZendricCore::Timer;
using ZendricCore::TimerTask;
using ZendricCore::TimerTimeSource;

// Seconds per iteration of the plain loop over count callbacks.
double PlainLoopSeconds(int count, benchmark::IterationCount iterations) {
    long calls = 0;
    std::vector<std::function<void()>> callbacks;
    for (int i = 0; i < count; ++i) callbacks.emplace_back([&calls] { ++calls; });
    const auto start = Clock::now();
    for (benchmark::IterationCount i = 0; i < iterations; ++i) {
        for (const auto& callback : callbacks) callback();
        benchmark::ClobberMemory();
    }
    const auto elapsed = Clock::now() - start;
    benchmark::DoNotOptimize(calls);
    return std::chrono::duration<double>(elapsed).count() / static_cast<double>(iterations);
}

void BM_TimerPass(benchmark::State& state) {
    engine::EngineLog::SetEchoToStderr(false);
    const int count = static_cast<int>(state.range(0));
    engine::Host host;
    Timer* timer = host.CreateObject("timers")->AddComponent<Timer>();
    timer->SetTimer("Bench", TimerTimeSource::Time);
    long calls = 0;
    for (int i = 0; i < count; ++i) {
        // Due now and, at an interval of 0 once listed, again in every pass.
        const auto task = timer->AddLoopTimer(1, [&calls](TimerTask&) { ++calls; });
        task->interval = 0;
        task->triggerTime = timer->GetTime();
    }
    const auto start = Clock::now();
    for (auto _ : state) {
        timer->Update();
        benchmark::ClobberMemory();
    }
    const auto elapsed = Clock::now() - start;
    if (calls != static_cast<long>(state.iterations()) * count) state.SkipWithError("not every task fired");
    const double passSeconds = std::chrono::duration<double>(elapsed).count() / static_cast<double>(state.iterations());
    state.counters["x_plain"] = passSeconds / PlainLoopSeconds(count, state.iterations());
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TimerPass)->Arg(1)->Arg(16)->Arg(256);

void BM_PlainCallbacks(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    long calls = 0;
    std::vector<std::function<void()>> callbacks;
    for (int i = 0; i < count; ++i) callbacks.emplace_back([&calls] { ++calls; });
    for (auto _ : state) {
        for (const auto& callback : callbacks) callback();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PlainCallbacks)->Arg(1)->Arg(16)->Arg(256);

}  // namespace

BENCHMARK_MAIN();
