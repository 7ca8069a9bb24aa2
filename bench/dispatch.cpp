// Dispatch to 1, 4 and 16 member-function listeners against a plain loop over
// a vector of std::function, with the heap allocations of the steady state
// counted.
//
// Counters of BM_Dispatch:
//   allocs_per_dispatch  heap allocations per dispatch while measured
//   x_plain              dispatch time over plain-loop time for the same listener
//                        count, measured in the same process right after the
//                        measured loop: kRounds rounds each time kRoundCalls
//                        dispatches and kRoundCalls plain loops back to back
//                        (in alternating order), and the median of the rounds'
//                        ratios is shown. Neighbouring timings see the same load
//                        on the machine, so the ratio holds steadier than the
//                        times. 1.0 is as fast as the plain loop.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <new>
#include <vector>

#include "bench/AllocationCount.h"
#include "engine/log/Log.h"
#include "framework/dispatch/Dispatchers.h"


namespace {

using namespace ZendricCore;

struct Sink {
    long total = 0;
    void On(const Payload& p) { total += *std::any_cast<int>(&p); }
};

// The reference: the same listeners called from a vector of std::function.
class PlainLoop {
public:
    explicit PlainLoop(std::vector<Sink>& sinks) {
        for (auto& s : sinks) fns_.emplace_back([&s](const Payload& p) { s.On(p); });
    }
    void operator()(const Payload& payload) const {
        for (const auto& f : fns_) f(payload);
    }

private:
    std::vector<std::function<void(const Payload&)>> fns_;
};

constexpr int kRounds = 31;
constexpr int kRoundCalls = 5000;

template <typename F>
double NanosPerCall(const F& f) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRoundCalls; ++i) {
        f();
        benchmark::ClobberMemory();
    }
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / kRoundCalls;
}

// The median over rounds of the ratio of two neighbouring timings, taken in
// alternating order, so that a change of the machine's load between rounds
// cancels out.
template <typename Dispatch, typename Plain>
double TimesPlain(const Dispatch& dispatch, const Plain& plain) {
    std::vector<double> ratios;
    for (int r = 0; r < kRounds; ++r) {
        if (r % 2 == 0) {
            const double d = NanosPerCall(dispatch);
            ratios.push_back(d / NanosPerCall(plain));
        } else {
            const double p = NanosPerCall(plain);
            ratios.push_back(NanosPerCall(dispatch) / p);
        }
    }
    std::nth_element(ratios.begin(), ratios.begin() + kRounds / 2, ratios.end());
    return ratios[kRounds / 2];
}

void BM_Dispatch(benchmark::State& state) {
    engine::EngineLog::SetEchoToStderr(false);
    const int n = static_cast<int>(state.range(0));
    std::vector<Sink> sinks(static_cast<size_t>(n));
    auto& app = AppDispatcher::Instance();
    app.Clear();
    for (auto& s : sinks) app.AddListener(1, AppDispatcher::Callback(&s, &Sink::On));
    const Payload payload = 5;
    app.Dispatch(1, payload);  // the first dispatch stays out of the figures
    const long before = bench::AllocationCount();
    for (auto _ : state) app.Dispatch(1, payload);
    state.counters["allocs_per_dispatch"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    const PlainLoop plain(sinks);
    state.counters["x_plain"] = TimesPlain([&] { app.Dispatch(1, payload); }, [&] { plain(payload); });
    benchmark::DoNotOptimize(sinks[0].total);
    app.Clear();
}
BENCHMARK(BM_Dispatch)->Arg(1)->Arg(4)->Arg(16);

void BM_PlainFunctionLoop(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<Sink> sinks(static_cast<size_t>(n));
    const PlainLoop plain(sinks);
    const Payload payload = 5;
    const long before = bench::AllocationCount();
    for (auto _ : state) plain(payload);
    state.counters["allocs_per_dispatch"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(sinks[0].total);
}
BENCHMARK(BM_PlainFunctionLoop)->Arg(1)->Arg(4)->Arg(16);

}  // namespace

BENCHMARK_MAIN();
