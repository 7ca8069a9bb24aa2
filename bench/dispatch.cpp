// Dispatch to 1, 4 and 16 listeners against a plain loop over a vector of
// std::function, with the heap allocations of the steady state counted.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <vector>

#include "engine/log/Log.h"
#include "framework/dispatch/Dispatchers.h"

// The global allocation functions are replaced to count allocations; gcc cannot
// see that the matching delete is replaced too.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace ZendricCore;

struct Sink {
    long total = 0;
    void On(const Payload& p) { total += *std::any_cast<int>(&p); }
};

void BM_Dispatch(benchmark::State& state) {
    engine::EngineLog::SetEchoToStderr(false);
    const int n = static_cast<int>(state.range(0));
    std::vector<Sink> sinks(static_cast<size_t>(n));
    auto& app = AppDispatcher::Instance();
    app.Clear();
    for (auto& s : sinks) app.AddListener(1, AppDispatcher::Callback(&s, &Sink::On));
    const Payload payload = 5;
    app.Dispatch(1, payload);  // warms the list pool
    const long before = g_allocations.load();
    for (auto _ : state) app.Dispatch(1, payload);
    state.counters["allocs_per_dispatch"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(sinks[0].total);
    app.Clear();
}
BENCHMARK(BM_Dispatch)->Arg(1)->Arg(4)->Arg(16);

void BM_PlainFunctionLoop(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<Sink> sinks(static_cast<size_t>(n));
    std::vector<std::function<void(const Payload&)>> fns;
    for (auto& s : sinks) fns.emplace_back([&s](const Payload& p) { s.On(p); });
    const Payload payload = 5;
    const long before = g_allocations.load();
    for (auto _ : state) {
        for (auto& f : fns) f(payload);
    }
    state.counters["allocs_per_dispatch"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(sinks[0].total);
}
BENCHMARK(BM_PlainFunctionLoop)->Arg(1)->Arg(4)->Arg(16);

}  // namespace

BENCHMARK_MAIN();
