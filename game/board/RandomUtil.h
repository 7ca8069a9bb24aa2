#pragma once
// A pick of one value by the weights of a parallel int array.
//
// RandomByWeight draws one int in [0, total weight) from the given source and
// returns the first value whose running weight sum exceeds it; with all
// weights 0 it returns the last value. Arrays of different lengths (or empty
// ones) are a caller's fault: they are logged as
// "[RandomUtil]: RandomByWeight params error" and the pick then runs over the
// common length, answering T{} when nothing is left to pick from.

#include <algorithm>
#include <span>
#include <vector>

#include "engine/runtime/Random.h"

namespace ProjectApp::RandomUtil {

void LogParamsError();

template <typename T>
T RandomByWeight(engine::Random& random, std::span<const T> values, std::span<const int> weights) {
    if (values.empty() || values.size() != weights.size()) LogParamsError();
    const size_t count = std::min(values.size(), weights.size());
    if (count == 0) return T{};
    std::vector<int> sums(count);
    int total = 0;
    for (size_t i = 0; i < count; ++i) {
        total += weights[i];
        sums[i] = total;
    }
    const int r = random.Range(0, total);  // a total of 0 gives 0
    for (size_t i = 0; i < count; ++i) {
        if (r < sums[i]) return values[i];
    }
    return values[count - 1];
}

template <typename T>
T RandomByWeight(engine::Random& random, const std::vector<T>& values, const std::vector<int>& weights) {
    return RandomByWeight<T>(random, std::span<const T>(values), std::span<const int>(weights));
}

}  // namespace ProjectApp::RandomUtil
