#pragma once
// The main function of a benchmark program whose code under test logs: the
// engine log's echo to stderr is turned off, so that its lines do not mix
// with the benchmark's table and their cost stays that of a quiet release
// run. Include it once per program, in place of BENCHMARK_MAIN().

#include <benchmark/benchmark.h>

#include "engine/log/Log.h"

int main(int argc, char** argv) {
    engine::EngineLog::SetEchoToStderr(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
