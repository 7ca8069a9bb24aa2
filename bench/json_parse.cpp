// JSON objects with many members: parsing one of 10,000, 40,000 and 80,000
// keys (80,000 short members fill about one 1 MiB server frame), and then
// reading every member of it by name the way a record reader does.
//
// The per_key counter is the time of one iteration over the number of keys.
// Both jobs are linear when per_key stays about the same across the three
// sizes; a cost that grows with the size of the object shows as per_key
// growing with it. There is no baseline: the flat per_key is the figure.
// BM_ParseObject times JsonValue::Parse alone (the text is built once, outside
// the timing). BM_FindEveryKey times Find(name) without a cursor for every key
// of a parsed object, in reverse document order so that no member is next to
// the one read before it.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/util/json/JsonValue.h"

namespace {

using ZendricCore::JsonValue;
using ZendricCore::JsonView;

std::string Key(int64_t i) { return "key" + std::to_string(i); }

// {"key0":0,"key1":1,...}
std::string ObjectText(int64_t keys) {
    std::string text = "{";
    for (int64_t i = 0; i < keys; ++i) {
        if (i > 0) text += ',';
        text += '"';
        text += Key(i);
        text += "\":";
        text += std::to_string(i);
    }
    text += '}';
    return text;
}

void PerKey(benchmark::State& state, int64_t keys) {
    state.counters["per_key"] =
        benchmark::Counter(static_cast<double>(keys),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ParseObject(benchmark::State& state) {
    const int64_t keys = state.range(0);
    const std::string text = ObjectText(keys);
    for (auto _ : state) {
        std::optional<JsonValue> v = JsonValue::Parse(text);
        if (!v || v->size() != static_cast<size_t>(keys)) {
            state.SkipWithError("parse failed");
            break;
        }
        benchmark::DoNotOptimize(v->size());
    }
    PerKey(state, keys);
}

void BM_FindEveryKey(benchmark::State& state) {
    const int64_t keys = state.range(0);
    const std::optional<JsonValue> v = JsonValue::Parse(ObjectText(keys));
    if (!v) {
        state.SkipWithError("parse failed");
        return;
    }
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(keys));
    for (int64_t i = keys - 1; i >= 0; --i) names.push_back(Key(i));
    for (auto _ : state) {
        int64_t sum = 0;
        for (const std::string& name : names) sum += v->Find(name).GetInt64().value_or(-1);
        benchmark::DoNotOptimize(sum);
    }
    PerKey(state, keys);
}

BENCHMARK(BM_ParseObject)->Arg(10000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindEveryKey)->Arg(10000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
