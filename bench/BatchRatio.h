#pragma once
// The ratio of two calls' times measured in alternating batches: each batch
// runs at least 200 us on the thread's CPU clock, the two sides take turns
// going first, and the median of the batch pairs' ratios is the answer. Both
// sides meet the same machine, so load from other processes, which moves
// separate timings by tens of percent from one run to the next, cancels out.

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <vector>

namespace bench {

inline double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

template <typename Fn>
double TimeBatch(int64_t calls, Fn fn) {
    const double start = ThreadCpuSeconds();
    for (int64_t i = 0; i < calls; ++i) fn();
    return ThreadCpuSeconds() - start;
}

// The measured call's time over the baseline's; timedCalls, the calls the
// timed loop made, sets the number of pairs (a quarter as many calls, at
// least 9 pairs).
template <typename Measured, typename Baseline>
double RatioInBatches(Measured measured, Baseline baseline, int64_t timedCalls) {
    int64_t batch = 1;
    while (TimeBatch(batch, measured) < 200e-6) batch *= 2;
    const int64_t pairs = std::max<int64_t>(9, timedCalls / 4 / batch);
    std::vector<double> ratios;
    for (int64_t i = 0; i < pairs; ++i) {
        // Each side goes first every other time, so neither always meets the
        // caches the other left.
        double measuredTime = 0;
        double baselineTime = 0;
        if (i % 2 == 0) {
            measuredTime = TimeBatch(batch, measured);
            baselineTime = TimeBatch(batch, baseline);
        } else {
            baselineTime = TimeBatch(batch, baseline);
            measuredTime = TimeBatch(batch, measured);
        }
        if (baselineTime > 0) ratios.push_back(measuredTime / baselineTime);
    }
    if (ratios.empty()) return 0;
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(ratios.size() / 2), ratios.end());
    return ratios[ratios.size() / 2];
}

}  // namespace bench
