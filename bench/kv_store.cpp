// The key-value store: a frame of 10,000 mixed sets and gets committed once,
// and the commit alone.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/store/KeyValueStore.h"
#include "engine/log/Log.h"

namespace {

std::filesystem::path BenchFile() {
    auto dir = std::filesystem::temp_directory_path() / "qx-bench-kv";
    std::filesystem::create_directories(dir);
    return dir / "prefs.sqlite";
}

void BM_FrameOfMixedOpsThenCommit(benchmark::State& state) {
    engine::EngineLog::SetEchoToStderr(false);
    std::filesystem::remove_all(BenchFile().parent_path());
    engine::KeyValueStore store(BenchFile());
    std::vector<std::string> keys;
    for (int i = 0; i < 1000; ++i) keys.push_back("Bench_key" + std::to_string(i));
    int64_t sink = 0;
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < 10000; ++i) {
            const std::string& key = keys[static_cast<size_t>(i) % keys.size()];
            switch (i % 4) {
                case 0: store.SetInt(key, i + round); break;
                case 1: sink += store.GetInt(key, 0); break;
                case 2: store.SetString(key, "value" + std::to_string(i)); break;
                default: sink += static_cast<int64_t>(store.GetString(key).size());
            }
        }
        store.Save();
    }
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameOfMixedOpsThenCommit)->Unit(benchmark::kMillisecond);

void BM_CommitOnly(benchmark::State& state) {
    engine::EngineLog::SetEchoToStderr(false);
    std::filesystem::remove_all(BenchFile().parent_path());
    engine::KeyValueStore store(BenchFile());
    const int dirtyKeys = static_cast<int>(state.range(0));
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        for (int i = 0; i < dirtyKeys; ++i) store.SetInt("Bench_key" + std::to_string(i), round);
        state.ResumeTiming();
        store.Save();
    }
}
BENCHMARK(BM_CommitOnly)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
