// Cost of one host frame with many updating components and running routines.

#include <benchmark/benchmark.h>

#include "engine/scene/Host.h"

namespace {

class Ticker : public engine::Component {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

engine::Routine Forever() {
    while (true) co_yield engine::kNextFrame;
}

void BM_FrameWithComponents(benchmark::State& state) {
    engine::EngineLog::SetEchoToStderr(false);
    engine::Host host;
    for (int i = 0; i < state.range(0); ++i) {
        std::string name = "o";
        name += std::to_string(i);  // (gcc 12 warns falsely on "o" + to_string at -O2)
        auto* o = host.CreateObject(name);
        auto* t = o->AddComponent<Ticker>();
        if (i % 4 == 0) t->StartRoutine(Forever());
    }
    host.Step(0.016f);
    for (auto _ : state) host.Step(0.016f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithComponents)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
