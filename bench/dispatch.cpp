// Dispatch to 1, 4 and 16 member-function listeners of one key while the
// dispatcher holds 0, 60 or 500 other keys, as the game's dispatchers do, with
// dense ids (small numbers, the flat table) or sparse ids (scattered 32-bit
// numbers, the hashed table); beside it a plain loop over a vector of
// std::function calling the same listeners, with the heap allocations of the
// steady state counted.
//
// The baseline is what a caller who knows its listeners up front would write
// with the standard library alone: one std::function per listener, each a
// lambda calling the member function on its object, called in a loop with the
// payload. It does the work every listener must see (the same payload, the same
// member function, the same order) and none of the dispatcher's own: no key
// look-up, no tiers, no protection against changes during the walk.
//
// Arguments of BM_Dispatch: listeners of the key, other keys registered,
// ids (0 dense, 1 sparse), binding (0 a method pointer given at run time,
// 1 the method named at compile time).
//
// Counters:
//   allocs_per_dispatch  heap allocations per dispatch while measured
//   x_plain              dispatch time over plain-loop time for the same
//                        listeners, measured in the same process after the
//                        timed loop: kRounds rounds, each timing kRoundCalls
//                        dispatches and kRoundCalls plain loops back to back
//                        on the thread's CPU clock, the two sides taking turns
//                        going first; the median of the rounds' ratios. Each
//                        side's loop is a function of its own, so that neither
//                        side's code is laid out around the other's, as in
//                        the timed loops. 1.0 is as fast as the plain loop.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "bench/AllocationCount.h"
#include "bench/BatchRatio.h"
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

constexpr int kRounds = 41;
constexpr int kRoundCalls = 20000;

// CPU time per call of `f` over one round, in nanoseconds.
template <typename F>
[[gnu::noinline]] double NanosPerCall(const F& f) {
    const double start = bench::ThreadCpuSeconds();
    for (int i = 0; i < kRoundCalls; ++i) {
        f();
        benchmark::ClobberMemory();
    }
    return (bench::ThreadCpuSeconds() - start) * 1e9 / kRoundCalls;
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

enum class Ids { Dense, Sparse };
enum class Binding { RunTime, CompileTime };

AppDispatcher::Callback Listener(Sink& sink, Binding binding) {
    if (binding == Binding::CompileTime) return AppDispatcher::Callback::Member<&Sink::On>(&sink);
    return AppDispatcher::Callback(&sink, &Sink::On);
}

// The measured key first, then `others` distinct keys of the same kind. Dense
// ids run from 1 with the measured key in their middle; sparse ids are
// scattered over the 32-bit range above the flat table, from a fixed seed.
std::vector<uint32_t> Keys(size_t others, Ids ids) {
    std::vector<uint32_t> keys;
    if (ids == Ids::Dense) {
        keys.push_back(static_cast<uint32_t>(others / 2 + 1));
        for (uint32_t k = 1; keys.size() <= others; ++k) {
            if (k != keys[0]) keys.push_back(k);
        }
        return keys;
    }
    std::mt19937 random(41);
    while (keys.size() <= others) {
        const uint32_t k = static_cast<uint32_t>(random()) | 0x10000u;
        bool fresh = true;
        for (uint32_t seen : keys) fresh = fresh && seen != k;
        if (fresh) keys.push_back(k);
    }
    return keys;
}

void BM_Dispatch(benchmark::State& state) {
    const auto listeners = static_cast<size_t>(state.range(0));
    const auto others = static_cast<size_t>(state.range(1));
    const Ids ids = state.range(2) == 0 ? Ids::Dense : Ids::Sparse;
    const Binding binding = state.range(3) == 0 ? Binding::RunTime : Binding::CompileTime;
    const std::vector<uint32_t> keys = Keys(others, ids);
    const uint32_t key = keys[0];

    std::vector<Sink> sinks(listeners);
    std::vector<Sink> otherSinks(others);
    auto& app = AppDispatcher::Instance();
    app.Clear();
    // The other keys are registered around the measured one, as modules
    // register theirs in any order: a normal listener each, a priority one on
    // every third and a late one on every fifth.
    for (size_t i = 0; i < others; ++i) {
        const uint32_t other = keys[i + 1];
        app.AddListener(other, Listener(otherSinks[i], binding));
        if (i % 3 == 0) app.AddPriorityListener(other, Listener(otherSinks[i], binding));
        if (i % 5 == 0) app.AddLateListener(other, Listener(otherSinks[i], binding));
        if (i == others / 2) {
            for (auto& s : sinks) app.AddListener(key, Listener(s, binding));
        }
    }
    if (others == 0) {
        for (auto& s : sinks) app.AddListener(key, Listener(s, binding));
    }

    const Payload payload = 5;
    app.Dispatch(key, payload);  // the first dispatch stays out of the figures
    const long before = bench::AllocationCount();
    for (auto _ : state) app.Dispatch(key, payload);
    state.counters["allocs_per_dispatch"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    const PlainLoop plain(sinks);
    state.counters["x_plain"] = TimesPlain([&] { app.Dispatch(key, payload); }, [&] { plain(payload); });
    benchmark::DoNotOptimize(sinks[0].total);
    app.Clear();
}
BENCHMARK(BM_Dispatch)
    ->ArgNames({"listeners", "others", "sparse", "compiled"})
    ->ArgsProduct({{1, 4, 16}, {0, 60, 500}, {0, 1}, {0, 1}});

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

#include "bench/QuietMain.h"
